/*
 * Builds the level that the looks and control tests share and gives them direct pointers to its
 * main parts. SetUp places the templates, connects the follow camera to the rule object and runs
 * two frames before it fetches the vehicle set. During a test, Hold plays the part of the input
 * widgets by writing named virtual axes.
 */
#pragma once
// A small level: ground, the level controller, the follow-camera rig, SmallCar1, Truck1 and a trailer body, all
// from the game's own templates.
#include <memory>
#include <string>

#include "engine/axes/VirtualAxis.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/CarParkGameRule.h"
#include "vehicles/camera/SmoothFollow.h"
#include "vehicles/control/CarMachineCtrl.h"
#include "vehicles/control/TruckBodyMachineCtrl.h"
#include "vehicles/control/UserVehicles.h"

namespace vehicles_test {

class VehicleFixture : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, just below the vehicles.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    rig = Make("Camera/MorvaCamera", {0, 2, -20})->GetComponent<SmoothFollow>();
    auto* ruleObject = engine::GameObject::Create("GameRule");
    rule = ruleObject->AddComponent<CarParkGameRule>();
    // The camera is connected before the first frame, so the rule already has it when frames begin
    // to run.
    rule->followCamera = engine::Ref<SmoothFollow>(rig);
    car = Make("Bus/SmallCar1", {-3, 0.3f, 0})->GetComponent<CarMachineCtrl>();
    truck = Make("Bus/Truck1", {3, 0.3f, 0})->GetComponent<CarMachineCtrl>();
    body = Make("Bus/TruckBody1", {15, 0.2f, 0})->GetComponent<TruckBodyMachineCtrl>();
    Step(2);
    set = UserVehicles::GetSington();
  }

  engine::GameObject* Make(const std::string& path, engine::Vector3 at) {
    auto tpl = engine::Resources::Load<engine::Template>(path);
    // EXPECT rather than ASSERT, because a fatal GoogleTest assertion cannot be used in a function
    // that returns a value. A missing template is reported with its path and gives null.
    EXPECT_TRUE(tpl) << path;
    return tpl ? engine::Instantiate(tpl, at, engine::Quaternion::Identity()) : nullptr;
  }

  // Holds a named axis of the virtual input-axis manager at a value.
  void Hold(const std::string& name, float value) {
    // The first use of a name creates an empty entry, which is filled and registered once. Later
    // calls for that name only update the same axis.
    auto& axis = axes_[name];
    if (!axis) {
      axis = std::make_shared<engine::VirtualAxis>(name);
      engine::VirtualAxisManager::RegisterVirtualAxis(axis);
    }
    axis->Update(value);
  }

  // Plain pointers into the scene: the fixture does not own these objects, and one destroyed by a
  // test must not be used afterwards.
  SmoothFollow* rig = nullptr;
  CarParkGameRule* rule = nullptr;
  CarMachineCtrl* car = nullptr;
  CarMachineCtrl* truck = nullptr;
  TruckBodyMachineCtrl* body = nullptr;
  UserVehicles* set = nullptr;

 private:
  std::map<std::string, std::shared_ptr<engine::VirtualAxis>> axes_;
};

}  // namespace vehicles_test
