// The authored flight paths and traffic lanes: every road end continues, lanes are unrotated with a point every
// 20 m or less, every spawn point has a target, no lane crosses the forklift yard or the airstrip, and the plane's path
// starts within reach of the plane.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/layout/EasyPrefabNode.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/checkpoint/RandomCheckPoint.h"
#include "vehicles/traffic/CreatCarTrigger.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/TrafficPointInfo.h"

namespace {

class AirContent : public engine::testing::RuntimeFixture {
 protected:
  engine::GameObject* Make(const char* path) {
    auto tpl = engine::Resources::Load<engine::Template>(path);
    EXPECT_TRUE(tpl) << path;
    return tpl ? engine::Instantiate(tpl) : nullptr;
  }
  static void EveryEndContinues(engine::GameObject* root) {
    for (engine::Spline* road : root->GetComponentsInChildren<engine::Spline>(true)) {
      SCOPED_TRACE(road->gameObject()->name());
      ASSERT_GE(road->ControlPointCount(), 2);
      auto* info = road->LastVisibleControlPoint()->gameObject()->GetComponent<TrafficPointInfo>();
      ASSERT_TRUE(info);
      ASSERT_FALSE(info->nextSegments.empty());
      for (const auto& next : info->nextSegments) {
        ASSERT_TRUE(next);
        EXPECT_FALSE(next->IsLastControlPoint()) << "a continuation leads on";
      }
    }
  }
};

TEST_F(AirContent, TheTrafficLanesContinueEverywhereAndEverySpawnPointHasATarget) {
  engine::GameObject* traffic = Make("Traffic/Traffic");
  ASSERT_TRUE(traffic);
  EveryEndContinues(traffic);
  for (engine::Spline* road : traffic->GetComponentsInChildren<engine::Spline>(true)) {
    EXPECT_EQ(road->transform()->rotation(), engine::Quaternion::Identity());
    for (int i = 1; i < road->ControlPointCount(); ++i)
      EXPECT_LE(engine::Vector3::Distance(road->ControlPoint(i - 1)->transform()->position(),
                                          road->ControlPoint(i)->transform()->position()),
                20.001f);
  }
  const auto points = traffic->GetComponentsInChildren<CreatCarTrigger>(true);
  EXPECT_GT(points.size(), 100u);
  for (CreatCarTrigger* p : points) {
    ASSERT_TRUE(p->target) << p->transform()->position().z;
    ASSERT_TRUE(p->rootSystem);
    EXPECT_EQ(p->gameObject()->layer(), 21);
  }
}

// The forklift and the plane work in the city, among the traffic; no traffic car may cross their ways. The forklift
// yard is what every forklift layout places, widened by half a forklift with boxes in its area slots; the airstrip
// is the plane level's. A lane, or a road end's jump to its continuation, must stay half the widest traffic car
// clear of both.
TEST_F(AirContent, NoLaneCrossesTheForkliftYardOrTheAirstrip) {
  struct Area {
    const char* name;
    float minX, maxX, minZ, maxZ;
  };
  Area yard{"the forklift yard", 1e9f, -1e9f, 1e9f, -1e9f};
  int layouts = 0;
  for (const char* folder : {"Level/Forklift", "Level/Career"})
    for (const auto& tpl : engine::Resources::LoadAll<engine::Template>(folder)) {
      engine::GameObject* g = engine::Instantiate(tpl);
      auto* layout = g ? g->GetComponent<EasyPrefabNode>() : nullptr;
      if (layout && !layout->nodeList.empty()) {
        ++layouts;
        for (const auto& n : layout->nodeList) {
          // Groups and the goods' material list hold things without standing anywhere themselves.
          if (n.templateObject == "Level/Props/Group" || n.templateObject == "Level/Forklift/Props/MaterialList")
            continue;
          yard.minX = std::min(yard.minX, n.position.x), yard.maxX = std::max(yard.maxX, n.position.x);
          yard.minZ = std::min(yard.minZ, n.position.z), yard.maxZ = std::max(yard.maxZ, n.position.z);
        }
      }
      if (g) engine::Destroy(g);
    }
  ASSERT_GT(layouts, 40);
  constexpr float kForkliftHalf = 1.2f;  // the forklift and the boxes in its slots
  yard.minX -= kForkliftHalf, yard.maxX += kForkliftHalf, yard.minZ -= kForkliftHalf, yard.maxZ += kForkliftHalf;
  engine::GameObject* level = Make("Level/Groups/Plane_Level1");
  ASSERT_TRUE(level);
  engine::Transform* strip = level->transform()->Find("Airstrip");
  ASSERT_TRUE(strip);
  const engine::Vector3 at = strip->position(), half = strip->lossyScale() * 0.5f;
  const Area airstrip{"the airstrip", at.x - half.x, at.x + half.x, at.z - half.z, at.z + half.z};

  constexpr float kCarHalfWidth = 1.1f;
  engine::GameObject* traffic = Make("Traffic/Traffic");
  ASSERT_TRUE(traffic);
  auto check = [&](const engine::Vector3& a, const engine::Vector3& b, const std::string& what) {
    const int steps = 1 + static_cast<int>(engine::Vector3::Distance(a, b) / 0.5f);
    for (const Area& area : {yard, airstrip})
      for (int i = 0; i <= steps; ++i) {
        const engine::Vector3 p = engine::Vector3::Lerp(a, b, static_cast<float>(i) / static_cast<float>(steps));
        const float dx = std::max({area.minX - p.x, 0.0f, p.x - area.maxX});
        const float dz = std::max({area.minZ - p.z, 0.0f, p.z - area.maxZ});
        if (std::hypot(dx, dz) < kCarHalfWidth) {
          ADD_FAILURE() << what << " passes " << area.name << " at x " << p.x << ", z " << p.z;
          break;
        }
      }
  };
  for (engine::Spline* road : traffic->GetComponentsInChildren<engine::Spline>(true)) {
    const std::string name = road->gameObject()->name();
    for (int i = 1; i < road->ControlPointCount(); ++i)
      check(road->ControlPoint(i - 1)->transform()->position(), road->ControlPoint(i)->transform()->position(), name);
    engine::SplineControlPoint* last = road->LastVisibleControlPoint();
    for (const auto& next : last->gameObject()->GetComponent<TrafficPointInfo>()->nextSegments)
      check(last->transform()->position(), next->transform()->position(), name + "'s continuation");
  }
}

TEST_F(AirContent, TheFlightPathContinuesAndStartsWithinReachOfThePlane) {
  engine::GameObject* sky = Make("Plane/SkySplines");
  ASSERT_TRUE(sky);
  EveryEndContinues(sky);
  engine::GameObject* level = Make("Level/Groups/Plane_Level1");
  ASSERT_TRUE(level);
  engine::Transform* plane = level->transform()->Find("Plane1");
  ASSERT_TRUE(plane);
  auto* placer = engine::GameObject::Create("Placer")->AddComponent<RandomCheckPoint>();
  for (engine::Spline* road : sky->GetComponentsInChildren<engine::Spline>(true)) placer->roads.emplace_back(road);
  placer->IntTarget(plane);
  EXPECT_TRUE(placer->Target);
}

}  // namespace
