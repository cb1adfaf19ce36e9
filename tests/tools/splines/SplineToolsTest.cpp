/*
 * Checks the editing tools that work on whole splines: joining ends, thinning and filling control
 * points, finding splines by parent name, finding the nearest control point, and hiding flight
 * paths after the start. The tests build small splines with round coordinates, run one tool and
 * compare the control points or the tool's public fields. Joined splines are destroyed through the
 * engine, so a test steps a frame before it looks for their removal. WorldPoints and ExpectPoints
 * turn a spline into positions and compare them within a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/object/Transform.h"
#include "tests/tools/splines/SplineFixture.h"
#include "tools/splines/SplineConnector.h"
#include "tools/splines/SplineCustom.h"
#include "tools/splines/SplineSegmentManager.h"
#include "tools/splines/SplineSelector.h"
#include "tools/utilities/SkySplines.h"

namespace splines_test {
namespace {

using engine::Spline;
using engine::Vector3;

std::vector<Vector3> WorldPoints(const Spline* s) {
  std::vector<Vector3> out;
  for (const auto& cp : s->ControlPoints()) out.push_back(cp->transform()->position());
  return out;
}

// The size check guards the indexing below. As a fatal assertion in a helper it leaves only this
// function, so the calling test goes on after a mismatch.
void ExpectPoints(const std::vector<Vector3>& got, const std::vector<Vector3>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-4f) << what << " #" << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-4f) << what << " #" << i;
    EXPECT_NEAR(got[i].z, want[i].z, 1e-4f) << what << " #" << i;
  }
}

class SplineToolsTest : public SplineFixture {
 protected:
  // The order of the list matters: the first spline is the one that takes in the others.
  SplineConnector* Connector(std::vector<Spline*> splines) {
    auto* c = engine::GameObject::Create("Connector")->AddComponent<SplineConnector>();
    for (Spline* s : splines) c->sourceSplineList.emplace_back(s);
    return c;
  }
};

TEST_F(SplineToolsTest, ConnectorJoinsChainsOfEnds) {
  Spline* a = MakeSpline({{0, 0, 0}, {5, 0, 0}}, engine::SplineInterpolation::Linear, "A");
  Spline* b = MakeSpline({{5.3f, 0, 0}, {10, 0, 0}}, engine::SplineInterpolation::Linear, "B");
  Spline* c = MakeSpline({{10.3f, 0, 0}, {15, 0, 0}}, engine::SplineInterpolation::Linear, "C");
  b->transform()->SetPosition({0, 0, 0});
  auto* connector = Connector({a, b, c});
  // These references are taken before the join because they must later tell that the objects are
  // gone; a plain pointer could not show that.
  engine::Ref<engine::GameObject> bObject(b->gameObject()), cObject(c->gameObject());
  connector->ConnectSplines();
  ASSERT_EQ(connector->sourceSplineList.size(), 1u);
  EXPECT_EQ(connector->sourceSplineList[0].Get(), a);
  // The gaps of 0.3 close by dropping the added spline's meeting point: 5.3 and 10.3 vanish while
  // 5 and 10 stay. C can only join because A has by then grown to 10.
  ExpectPoints(WorldPoints(a), {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {15, 0, 0}}, "joined");
  EXPECT_TRUE(Log().Contains("Connect : A --> B"));
  EXPECT_TRUE(Log().Contains("Connect : A --> C"));
  // Destruction takes effect with the frame, not inside ConnectSplines.
  Step();
  EXPECT_FALSE(bObject);
  EXPECT_FALSE(cObject);
}

TEST_F(SplineToolsTest, ConnectorMeasuresWithOrWithoutHeight) {
  // The ends are 0.4 apart on the ground but 5 apart in height, about 5.02 in all, so they join
  // only when height is left out.
  for (bool ignoreHeight : {true, false}) {
    Spline* a = MakeSpline({{0, 0, 0}, {5, 0, 0}}, engine::SplineInterpolation::Linear, "A");
    Spline* b = MakeSpline({{5.4f, 5, 0}, {9, 5, 0}}, engine::SplineInterpolation::Linear, "B");
    auto* connector = Connector({a, b});
    connector->ignoreHeighOffset = ignoreHeight;
    connector->ConnectSplines();
    EXPECT_EQ(connector->sourceSplineList.size(), ignoreHeight ? 1u : 2u) << ignoreHeight;
    Step();
  }
}

TEST_F(SplineToolsTest, ConnectorEndsMeetingOtherEnds) {
  struct Case {
    const char* name;
    SplineConnectorType type;
    std::vector<Vector3> a, b, joined;
  } cases[] = {
      // Two starts: the added points go before the target's, reversed, without the meeting point.
      {"first to first", SplineConnectorType::FirstConnectFirst,
       {{0, 0, 0}, {5, 0, 0}, {8, 0, 0}}, {{0.2f, 0, 0}, {-5, 0, 0}},
       {{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}, {8, 0, 0}}},
      // Two ends: the added spline is walked backwards.
      {"last to last", SplineConnectorType::LastConnectLast,
       {{0, 0, 0}, {5, 0, 0}, {8, 0, 0}}, {{20, 0, 0}, {8.2f, 0, 0}},
       {{0, 0, 0}, {5, 0, 0}, {8, 0, 0}, {20, 0, 0}}},
  };
  // In the last-to-last row the ends 8 and 8.2 meet; 8.2 is dropped and 20 follows 8. In the
  // first-to-first row 0.2 is dropped and -5 goes in front of 0.
  for (const Case& c : cases) {
    Spline* a = MakeSpline(c.a, engine::SplineInterpolation::Linear, "A");
    Spline* b = MakeSpline(c.b, engine::SplineInterpolation::Linear, "B");
    auto* connector = Connector({a, b});
    connector->targetConnectType = c.type;
    connector->ConnectSplines();
    ASSERT_EQ(connector->sourceSplineList.size(), 1u) << c.name;
    ExpectPoints(WorldPoints(connector->sourceSplineList[0].Get()), c.joined, c.name);
    // Lets the joined spline's object go before the next row creates another pair.
    Step();
  }
}

TEST_F(SplineToolsTest, SegmentManagerThinsAndFills) {
  std::vector<Vector3> straight;
  // Eleven points, 3 apart. Thinning keeps points 12 apart, and the end at 30 stays although it is
  // only 6 from the one before.
  for (int x = 0; x <= 30; x += 3) straight.push_back({static_cast<float>(x), 0, 0});
  Spline* s = MakeSpline(straight);
  auto* manager = s->gameObject()->AddComponent<SplineSegmentManager>();
  manager->Reset();
  ASSERT_EQ(manager->results.size(), 1u);
  manager->DecreaseSegmentCount();
  ExpectPoints(WorldPoints(s), {{0, 0, 0}, {12, 0, 0}, {24, 0, 0}, {30, 0, 0}}, "culled");

  // With a limit of 10, the gap of 16 is halved into 8 and 8. The gap of 35 takes two steps of 10,
  // to 26 and 36, and the remaining 15 is halved at 43.5, which avoids a very short last segment.
  Spline* gaps = MakeSpline({{0, 0, 0}, {16, 0, 0}, {51, 0, 0}}, engine::SplineInterpolation::Linear, "gaps");
  manager->maxDistance = 10;
  manager->AddSegment(gaps);
  ExpectPoints(WorldPoints(gaps), {{0, 0, 0}, {8, 0, 0}, {16, 0, 0}, {26, 0, 0}, {36, 0, 0}, {43.5f, 0, 0}, {51, 0, 0}},
               "filled");
  // A limit of 0 gives no usable step, so nothing is added and the seven points remain.
  manager->maxDistance = 0;
  manager->AddSegment(gaps);
  EXPECT_EQ(gaps->ControlPointCount(), 7);
  // A bend is not straight: its point stays however close.
  Spline* bend = MakeSpline({{0, 0, 0}, {1, 0, 0}, {1, 0, 20}}, engine::SplineInterpolation::Linear, "bend");
  manager->CullSegment(bend);
  EXPECT_EQ(bend->ControlPointCount(), 3);
}

TEST_F(SplineToolsTest, SelectorLooksAtParentNames) {
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* lanes = engine::GameObject::Create("RoadLanes");
  lanes->transform()->SetParent(root->transform());
  // Found because its parent, RoadLanes, contains the key.
  Spline* wanted = MakeSpline({{0, 0, 0}, {1, 0, 0}}, engine::SplineInterpolation::Linear, "A");
  wanted->transform()->SetParent(lanes->transform());
  // Has the key in its own name only; its parent is Root, so it must not be found.
  Spline* ownName = MakeSpline({{0, 0, 0}, {1, 0, 0}}, engine::SplineInterpolation::Linear, "RoadSpline");
  ownName->transform()->SetParent(root->transform());
  // Its parent RoadHolder does contain the key, but it hangs below a spline that is already found,
  // and the result must still hold just one.
  Spline* below = MakeSpline({{0, 0, 0}, {1, 0, 0}}, engine::SplineInterpolation::Linear, "Road below");
  engine::GameObject* holder = engine::GameObject::Create("RoadHolder");
  holder->transform()->SetParent(wanted->transform());
  below->transform()->SetParent(holder->transform());

  auto* selector = root->AddComponent<SplineSelector>();
  selector->root = root->transform();
  selector->parentKeyStr = "Road";
  selector->SearchChildrenSpline();
  ASSERT_EQ(selector->childrenSpline.size(), 1u);
  EXPECT_EQ(selector->childrenSpline[0].Get(), wanted);
  // An empty key is contained in every name, yet it has to find nothing, and the earlier result
  // must be dropped.
  selector->parentKeyStr.clear();
  selector->SearchChildrenSpline();
  EXPECT_TRUE(selector->childrenSpline.empty());
}

TEST_F(SplineToolsTest, NearestControlPointKeepsTheEarlierOnATie) {
  Spline* s = MakeSpline({{0, 0, 0}, {4, 0, 0}, {8, 0, 0}});
  auto* custom = s->gameObject()->AddComponent<SplineCustom>();
  custom->Reset();
  // Both (0, 0, 0) and (4, 0, 0) are the square root of 5 away, since 2 * 2 + 1 * 1 = 5.
  custom->paintedPosition = {2, 0, 1};
  custom->CheckNearestPoint();
  EXPECT_EQ(custom->nearstPoint.Get(), s->ControlPoint(0));
  EXPECT_NEAR(custom->minDistance, std::sqrt(5.0f), 1e-5f);
  EXPECT_EQ(custom->temptransform.Get(), s->ControlPoint(0)->transform());
  custom->paintedPosition = {7, 0, 0};
  custom->CheckNearestPoint();
  EXPECT_EQ(custom->nearstPoint.Get(), s->ControlPoint(2));
}

TEST_F(SplineToolsTest, FlightPathsGoOffAfterStartAndStayReadable) {
  engine::GameObject* holder = engine::GameObject::Create("SkySplines");
  Spline* path = MakeSpline({{0, 0, 0}, {0, 50, 100}}, engine::SplineInterpolation::Linear, "Circuit");
  path->transform()->SetParent(holder->transform());
  auto* sky = holder->AddComponent<SkySplines>();
  // The path has to be collected while it is still active; afterwards it is switched off but its
  // data stays usable.
  sky->SearchCuevys();
  ASSERT_EQ(sky->roads.size(), 1u);
  // At 0.05 seconds the path is still shown and at 0.15 it is off, so the hiding waits for a short
  // delay after the start.
  Advance(0.05f);
  EXPECT_TRUE(path->gameObject()->activeSelf());
  Advance(0.1f);
  EXPECT_FALSE(path->gameObject()->activeSelf());
  // The length is the root of 50 * 50 + 100 * 100, about 111.8, and can be read from the inactive
  // object.
  EXPECT_GT(sky->roads[0]->Length(), 100);
}

}  // namespace
}  // namespace splines_test
