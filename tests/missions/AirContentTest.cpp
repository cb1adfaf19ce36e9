// The authored flight paths and traffic lanes: every road end continues, lanes are unrotated with a point every
// 20 m or less, every spawn point has a target, and the plane's path starts within reach of the plane.
#include <gtest/gtest.h>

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
