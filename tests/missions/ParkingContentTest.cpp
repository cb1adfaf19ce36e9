// The authored parking content: the themed bars build with a fill bar, and a small car standing in the greybox place
// is held there through the physics world's own trigger events until the place succeeds; one across the bay line
// never is.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/parking/ParkArea.h"
#include "missions/parking/ParkCarNode.h"
#include "missions/parking/ParkInfo.h"
#include "missions/parking/ParkTextrues.h"
#include "missions/parking/ParkVehicleNode.h"

namespace {

class ParkingContent : public engine::testing::RuntimeFixture {
 protected:
  // Places a copy of an authored template, with yaw in degrees about the vertical axis. A path
  // that does not load is recorded as a failure and gives null, so callers check the result before
  // using it.
  engine::GameObject* Make(const std::string& path, engine::Vector3 at, float yaw = 0) {
    auto original = engine::Resources::Load<engine::Template>(path);
    // EXPECT and not ASSERT, since a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(original) << path;
    return original ? engine::Instantiate(original, at, engine::Quaternion::Euler({0, yaw, 0})) : nullptr;
  }
  ParkArea* Place() {
    auto* ground = engine::GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, which puts its top face at height 0, where the place
    // stands.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
    engine::GameObject* place = Make("Level/Props/ParkingPlace", {0, 0, 0});
    return place ? place->GetComponent<ParkArea>() : nullptr;
  }
};

TEST_F(ParkingContent, EveryBarBuildsWithAFillBar) {
  for (const char* name : {"ParkInfo", "EatInfo", "PackageInfo", "GasInfo", "RestInfo", "PoliceInfo", "HospitalInfo"}) {
    SCOPED_TRACE(name);
    engine::GameObject* bar = Make(std::string("LoadBar/") + name, {0, 0, 0});
    ASSERT_TRUE(bar);
    Step();
    auto* info = bar->GetComponent<ParkInfo>();
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->bar);
    EXPECT_EQ(info->bar->type, engine::Image::Type::Filled);
    info->SetBar(0.4f);
    EXPECT_FLOAT_EQ(info->bar->fillAmount(), 0.4f);
  }
  // Checked after the loop, so an error logged by any of the seven bars fails the test.
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST_F(ParkingContent, ACarStandingInTheBayIsParked) {
  ParkArea* area = Place();
  ASSERT_TRUE(area);
  ASSERT_EQ(area->Sides.size(), 4u);
  EXPECT_TRUE(area->center);
  EXPECT_TRUE(area->parkinfo);
  // Deliberately imperfect parking: 0.2 off the middle, turned by 10 degrees and set down from a
  // height of 0.3. The place has to accept all that.
  engine::GameObject* car = Make("Bus/SmallCar1", {0, 0.3f, 0.2f}, 10);
  ASSERT_TRUE(car);
  // Long enough for the car to settle and the hold to begin, but too short for it to finish, so
  // the bar can be seen.
  Advance(1);
  EXPECT_GT(area->center->hitCount, 0) << "the car's marker is in the centre";
  EXPECT_TRUE(area->bar);
  Advance(2.5f);
  EXPECT_TRUE(area->succeed);
  EXPECT_FALSE(area->bar);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST_F(ParkingContent, ACarAcrossTheBayLineIsNot) {
  ParkArea* area = Place();
  ASSERT_TRUE(area);
  Make("Bus/SmallCar1", {1.0f, 0.3f, 0}, 0);
  // As long as the successful test takes in total (1 + 2.5 s), so running out of time can't be why
  // the place does not succeed.
  Advance(3.5f);
  // The marker did reach the centre, which leaves the touched side as the reason for the refusal.
  EXPECT_GT(area->center->hitCount, 0);
  EXPECT_FALSE(area->succeed);
  EXPECT_EQ(area->time, 0.0f);
}

TEST_F(ParkingContent, TheParkingStepsComeWithTheirPlace) {
  engine::GameObject* service = Make("Level/Nodes/ParkCarNode", {0, 0, 0});
  engine::GameObject* vehicle = Make("Level/Nodes/ParkVehicleNode", {30, 0, 0});
  ASSERT_TRUE(service && vehicle);
  Step();
  auto* serviceNode = service->GetComponent<ParkCarNode>();
  auto* vehicleNode = vehicle->GetComponent<ParkVehicleNode>();
  ASSERT_TRUE(serviceNode && vehicleNode);
  ASSERT_TRUE(serviceNode->parckAre);
  EXPECT_EQ(serviceNode->parckAre->transform()->parent(), service->transform());
  EXPECT_FALSE(serviceNode->parckAre->gameObject()->activeSelf()) << "off until the step runs";
  ASSERT_TRUE(vehicleNode->parckAre && vehicleNode->parkOKEvent);
  // The place sends its success to the components on its own object, so the handler has to sit
  // there to hear it.
  EXPECT_EQ(vehicleNode->parkOKEvent->gameObject(), vehicleNode->parckAre->gameObject());
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

TEST_F(ParkingContent, TheFloorMarkingIsTintedAndScrollsRoundAndRound) {
  ParkArea* area = Place();
  ASSERT_TRUE(area);
  auto* marking = area->GetComponentInChildren<ParkTextrues>();
  ASSERT_TRUE(marking);
  Step();
  auto material = marking->GetComponent<engine::Renderer>()->material();
  EXPECT_EQ(material->GetColor("_TintColor"), marking->color);
  // Half a texture length per second, so one second moves the offset to 0.5, give or take a frame.
  marking->speed = 0.5f;
  Advance(1);
  EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 0.5f, 0.02f);
  // 2.1 s at 0.5 per second make 1.05. The offset has passed 1 and begun again from 0, leaving
  // about 0.05; without the wrap it would read above 1.
  Advance(1.1f);
  EXPECT_LT(marking->vec.x, 0.1f) << "back to 0 once past 1";
}

}  // namespace
