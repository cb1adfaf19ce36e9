// The endless checkpoint modes: the clock of each stretch, the walk along the roads (start search, junctions, the
// walks that cannot go on), the small rings between two rings, and a ring passed once however often it is touched.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/checkpoint/PlaneMode.h"
#include "missions/checkpoint/RandomCheckPoint.h"
#include "missions/checkpoint/RandomRingAdder.h"
#include "missions/checkpoint/Ring.h"
#include "missions/checkpoint/SmallCarMode.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/control/VehicleMachineCtrl.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/TrafficPointInfo.h"

namespace {

using engine::Vector3;

// Builds a small world of a game rule, a traffic system and a tagged player car, then lets ring
// placers walk over roads laid out point by point. The tests share SetUp's objects through raw
// fixture pointers. Road and Continue make the network, and Mode hands it to the traffic system
// and hangs a placer below a new mode. Roads and junctions must exist before MissionStart or
// IntTarget, since the walk runs inside those calls. Results are read from the placer's Target,
// the rule's clock, the live rings and exact log lines.
class Checkpoints : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    engine::GameObject* ruleObject = engine::GameObject::Create("GameRule");
    rule = ruleObject->AddComponent<CarParkGameRule>();
    // Set before the Step below, like the traffic link, so the rule's first frame already sees
    // both.
    rule->EditorLevel = true;
    traffic = engine::GameObject::Create("Traffic")->AddComponent<EasyTrafficSystem>();
    rule->trafficSystem = engine::Ref<EasyTrafficSystem>(traffic);
    car = engine::GameObject::Create("Car");
    // The tag and the VehicleMachineCtrl set this object apart from the plain one in the last
    // test, whose touch counts for nothing.
    car->SetTag("Player");
    car->AddComponent<VehicleMachineCtrl>();
    Step();
  }

  // A straight road along +z from `from`, a point every `step` m.
  engine::Spline* Road(const std::string& name, Vector3 from, int points, float step = 20) {
    engine::GameObject* g = engine::GameObject::Create(name);
    auto* road = g->AddComponent<engine::Spline>();
    // Linear keeps the road straight between its points, so n points span step x (n - 1) metres: 5
    // points at 20 m end 80 m from the start.
    road->interpolation = engine::SplineInterpolation::Linear;
    for (int i = 0; i < points; ++i) road->Add(from + Vector3(0, 0, step * static_cast<float>(i)));
    road->Refresh();
    return road;
  }
  static void Continue(engine::Spline* road, std::vector<engine::Spline*> next) {
    // The link sits on the road's last visible point and names the first point of each
    // continuation, though the walk enters at the second.
    auto* info = road->LastVisibleControlPoint()->gameObject()->AddComponent<TrafficPointInfo>();
    for (engine::Spline* n : next) info->nextSegments.emplace_back(n->ControlPoint(0));
  }
  // A small-car mode with its ring placer below it, on the given roads.
  SmallCarMode* Mode(std::vector<engine::Spline*> roads, float distance) {
    // Roads of an earlier call are dropped, so the walk sees just the given ones.
    traffic->roads.clear();
    for (engine::Spline* r : roads) traffic->roads.emplace_back(r);
    engine::GameObject* g = engine::GameObject::Create("SmallCarMode");
    auto* mode = g->AddComponent<SmallCarMode>();
    // Equal bounds take chance out of the stretch length: each ring lies exactly `distance`
    // further on.
    mode->MinDiatance = mode->MaxDiatance = distance;
    // The name matters: a placer's log lines open with its object's name, so the errors expected
    // below start with "Rings:".
    engine::GameObject* p = engine::GameObject::Create("Rings");
    p->transform()->SetParent(g->transform());
    placer = p->AddComponent<RandomRingAdder>();
    placer->ringPrefab = engine::Resources::Load<engine::Template>("Plane/Rings/Ring");
    mode->randomRingAdder = engine::Ref<RingPlacer>(placer);
    return mode;
  }
  int Rings() const {
    int n = 0;
    // A ring marked for destruction can still be found until it is really gone, so it is left out;
    // the negated flag adds 1 for each live one.
    for (Ring* r : engine::FindObjectsOfType<Ring>()) n += !r->IsDestroyPending();
    return n;
  }
  int Lines(const std::string& text) {
    int n = 0;
    // The whole text must match; the level of the line does not matter.
    for (const auto& e : Log().Entries()) n += e.text == text;
    return n;
  }

  CarParkGameRule* rule = nullptr;
  EasyTrafficSystem* traffic = nullptr;
  engine::GameObject* car = nullptr;
  // Null until a test calls Mode; each call replaces it with the newest placer, which dies with
  // its mode object.
  RingPlacer* placer = nullptr;
};

TEST_F(Checkpoints, EachStretchSetsTheClockFromTheRingsPassedBeforeIt) {
  // 400 points at 20 m make 7980 m, far more than the four stretches of 500 m laid here, so the
  // road's end never comes into play.
  SmallCarMode* mode = Mode({Road("Long", {0, 0, 0}, 400)}, 500);
  mode->MissionStart();
  // Indexed by rings passed: 500 m divided by 10, 10, 11 and 12. The first ring changes nothing,
  // the next two shorten the time from 50 to 45.45 and 41.67 s.
  const float expected[] = {50, 50, 500.0f / 11, 500.0f / 12};
  EXPECT_NEAR(rule->time, expected[0], 1e-3f);
  ASSERT_TRUE(placer->Target);
  EXPECT_NEAR(placer->Target->transform()->position().z, 500, 1e-3f);
  for (int ring = 1; ring <= 3; ++ring) {
    rule->time = 1;  // set, not added
    // Stands in for a drive through the ring. It must place the next ring before it returns, as no
    // Step runs in this loop.
    mode->EnterMessage(car);
    EXPECT_NEAR(rule->time, expected[ring], 1e-2f) << "after ring " << ring;
  }
  // Three rings passed put the fourth target at 4 x 500 m.
  EXPECT_NEAR(placer->Target->transform()->position().z, 2000, 1e-3f);
  EXPECT_EQ(rule->ingameMission ? rule->ingameMission->completeMissionNumber : 3, 3);
  EXPECT_EQ(Lines("EnterTarget:Car"), 3);
}

// The plane's placer looks 100 m around the vehicle for its start, the small car's 50 m.
TEST_F(Checkpoints, TheStartIsTheFirstRoadPointInReach) {
  // The points stand at z = 90, 110 and on, with the car at the origin: the first is inside 100 m
  // but outside 50 m, so one road tells the two placers apart.
  engine::Spline* road = Road("Road", {0, 0, 90}, 10);
  auto* plane = engine::GameObject::Create("PlanePlacer")->AddComponent<RandomCheckPoint>();
  plane->roads = {engine::Ref<engine::Spline>(road)};
  plane->IntTarget(car->transform());
  ASSERT_TRUE(plane->Target);
  EXPECT_EQ(plane->Target.Get(), road->ControlPoint(0));
  auto* small = engine::GameObject::Create("CarPlacer")->AddComponent<RandomRingAdder>();
  small->roads = plane->roads;
  small->IntTarget(car->transform());
  EXPECT_FALSE(small->Target);
  EXPECT_EQ(Lines("CarPlacer: no road point within 50 m of Car, no ring"), 1);
}

TEST_F(Checkpoints, AtARoadEndTheWalkGoesOnFromTheSecondPointOfARandomContinuation) {
  engine::Spline* a = Road("A", {0, 0, 0}, 3);
  engine::Spline* b = Road("B", {100, 0, 40}, 5);
  engine::Spline* c = Road("C", {-100, 0, 40}, 5);
  Continue(a, {b, c});
  auto* walker = engine::GameObject::Create("Walker")->AddComponent<RandomRingAdder>();
  std::set<engine::SplineControlPoint*> seen;
  // If both roads are equally likely, 40 draws that all fall on one have a chance of about 2 in
  // 2^40, so both turn up in practice.
  for (int i = 0; i < 40; ++i) seen.insert(walker->GetNextSegment(a->LastVisibleControlPoint()));
  // Equality checks both ways: each continuation was drawn and nothing else was, not even a
  // continuation's first point.
  EXPECT_EQ(seen, (std::set<engine::SplineControlPoint*>{b->ControlPoint(1), c->ControlPoint(1)}));
  // A junction with one continuation always takes it.
  Continue(b, {c});
  for (int i = 0; i < 5; ++i) EXPECT_EQ(walker->GetNextSegment(b->LastVisibleControlPoint()), c->ControlPoint(1));
}

// A walk that cannot go on says where, once, and leaves no ring.
TEST_F(Checkpoints, AWalkThatCannotGoOnLeavesNoRing) {
  struct Case {
    const char* what;
    const char* error;
  };
  const Case cases[] = {
      {"no continuation", "Rings: the road end "},
      {"no start in reach", "Rings: no road point within 50 m of Car, no ring"},
      {"no progress", "Rings: the walk makes no progress at "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case expects exactly one error, so the lines of the case before must go first.
    Log().Clear();
    std::vector<engine::Spline*> roads;
    // The road ends after 80 m of the 500 m wanted, and its last point has no TrafficPointInfo to
    // lead on.
    if (std::string(c.what) == "no continuation") roads = {Road("Short", {0, 0, 0}, 5)};
    if (std::string(c.what) == "no start in reach") roads = {Road("Far", {0, 0, 500}, 5)};
    if (std::string(c.what) == "no progress") {
      // Two roads whose points all stand on one spot, each continuing on the other.
      engine::Spline* x = Road("X", {0, 0, 0}, 3, 0);
      engine::Spline* y = Road("Y", {0, 0, 0}, 3, 0);
      // The two links form a loop of zero length: the walk never runs out of road, yet never gains
      // a metre towards 500. Unless it noticed that, MissionStart would not return.
      Continue(x, {y});
      Continue(y, {x});
      roads = {x, y};
    }
    SmallCarMode* mode = Mode(roads, 500);
    mode->MissionStart();
    Step();
    EXPECT_EQ(Rings(), 0);
    int errors = 0;
    for (const auto& e : Log().Entries())
      if (e.level == engine::LogLevel::Error) {
        ++errors;
        // Searching back from position 0 can match only at the start, so this is a prefix test;
        // the rest of the message is left open.
        EXPECT_EQ(e.text.rfind(c.error, 0), 0u) << e.text;
      }
    EXPECT_EQ(errors, 1);
    // Destroy takes effect later, so the Step after it clears the mode, its placer and the roads
    // before the next case builds its own.
    engine::Destroy(mode->gameObject());
    for (engine::Spline* r : roads) engine::Destroy(r->gameObject());
    Step();
  }
}

TEST_F(Checkpoints, SmallRingsStandEvenlyOnTheLineToTheNewRingAndTurnWithoutWrapping) {
  engine::Spline* road = Road("Road", {0, 0, 0}, 3, 40);
  engine::SplineControlPoint* from = road->ControlPoint(0);
  engine::SplineControlPoint* to = road->ControlPoint(2);
  from->transform()->SetEulerAngles({0, 350, 0});
  // Moves the end point sideways and up, so that all three axes change along the line.
  to->transform()->SetPosition({40, 20, 80});
  to->transform()->SetEulerAngles({0, 10, 0});
  auto* p = engine::GameObject::Create("Rings")->AddComponent<RandomCheckPoint>();
  p->smallRingPrefab = engine::Resources::Load<engine::Template>("Plane/Rings/SmallRing");
  p->CreatSmallPoints(from, to, 4);
  std::vector<engine::Transform*> small;
  for (engine::Transform* t : p->transform()->Children()) small.push_back(t);
  ASSERT_EQ(small.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // k runs 0.25, 0.5, 0.75, 1: the rings stand at (10, 5, 20), (20, 10, 40), (30, 15, 60) and
    // (40, 20, 80). The last shares the new ring's place and none stands on the old one.
    const float k = static_cast<float>(i + 1) / 4;
    EXPECT_LT(Vector3::Distance(small[static_cast<size_t>(i)]->position(), Vector3(40 * k, 20 * k, 80 * k)), 1e-3f);
  }
  // From 350 to 10 the steps go back through 265, 180, 95 rather than across 0.
  EXPECT_NEAR(small[1]->eulerAngles().y, 180, 1e-2f);
  // Without a point to start from the call adds nothing, so the count stays at 4.
  p->CreatSmallPoints(nullptr, to, 4);
  EXPECT_EQ(p->transform()->childCount(), 4);
}

TEST_F(Checkpoints, ARingCountsOnceHoweverOftenItIsTouched) {
  engine::GameObject* modeObject = engine::GameObject::Create("PlaneMode");
  modeObject->AddComponent<PlaneMode>();
  auto tpl = engine::Resources::Load<engine::Template>("Plane/Rings/Ring");
  // The ring goes below the mode, and the log shows whether its touch got through: "EnterTarget:"
  // is the line EnterMessage leaves in the first test.
  engine::GameObject* ring = engine::Instantiate(tpl, modeObject->transform());
  Step();
  auto* body = car->AddComponent<engine::BoxCollider>();
  ring->GetComponent<Ring>()->OnTriggerEnter(body);
  // No Step separates the two touches, so the ring must note the first at once and cannot rely on
  // a later frame.
  ring->GetComponent<Ring>()->OnTriggerEnter(body);
  EXPECT_EQ(Lines("EnterTarget:Car"), 1);
  // Not a player's vehicle: nothing.
  engine::GameObject* other = engine::GameObject::Create("Other");
  // A fresh ring, since the first has already been passed and would ignore a touch by anyone.
  engine::GameObject* ring2 = engine::Instantiate(tpl, modeObject->transform());
  Step();
  ring2->GetComponent<Ring>()->OnTriggerEnter(other->AddComponent<engine::BoxCollider>());
  EXPECT_EQ(Lines("EnterTarget:Other"), 0);
}

}  // namespace
