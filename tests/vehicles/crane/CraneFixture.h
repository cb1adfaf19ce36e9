#pragma once
// A crane rig built on fresh objects: a truck root with its rigid body, the upper part with a turning body, an arm,
// a cord (its value the length below the anchor) and a hook with one limit group; unfold and fold sequences; axes
// held through the virtual input-axis manager; a level stand-in that says whether the level runs; and the hook's
// sensor link recording what the hook asks of its parking places.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/axes/VirtualAxis.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/RuntimeFixture.h"
#include "vehicles/control/VehicleLevel.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/crane/DiscControl.h"
#include "vehicles/crane/HookSensors.h"

namespace crane_test {

class FakeLevel : public VehicleLevel {
 public:
  SmoothFollow* LevelFollowCamera() override { return nullptr; }
  engine::Component* LevelHud() override { return nullptr; }
  std::string PlayNextMuisc() override { return {}; }
  engine::GameObject* GetTargetForkliftBox() override { return nullptr; }
  bool IsOnForklift(engine::GameObject*) override { return false; }
  std::vector<engine::Ref<engine::Transform>>* MainTargets() override { return nullptr; }
  bool LevelRunning() override { return running; }
  void CarDead() override {}
  bool running = true;
};

class RecordingSensors : public HookSensors {
 public:
  void RequestReset(engine::Behaviour* area) override { calls.push_back("reset " + area->name()); }
  void ClearCenterHits(engine::Behaviour* area) override { calls.push_back("clear " + area->name()); }
  engine::Transform* CenterTarget(engine::Behaviour*) override { return over; }
  void SetCenterTarget(engine::Behaviour*, engine::Transform* target) override { over = target; }
  std::vector<std::string> calls;
  engine::Transform* over = nullptr;
};

// A plain component standing in for a parking place under the hook.
class SensorStandIn : public engine::Behaviour {
  ENGINE_TYPE(SensorStandIn, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};

class CraneFixture : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override;
  void TearDown() override {
    HookSensors::Register(nullptr);
    VehicleLevel::Unregister(&level);
  }

  template <class T>
  T* Joint(engine::GameObject* g, engine::Vector2 limits, float speed, const char* axis, float value) {
    auto* j = g->AddComponent<T>();
    j->actionLimit = limits;
    j->actionSpeed = speed;
    (axis[0] == 'x' ? j->xAxis : (axis[0] == 'y' ? j->yAxis : j->zAxis)) = true;
    j->SetCurrentValue(value);
    return j;
  }
  engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vector3 at = {}) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->SetParent(parent, false);
    g->transform()->SetLocalPosition(at);
    return g;
  }
  void Hold(const std::string& axis, float value);
  // Unfolds through the rig's own switch and steps until it is done.
  void Unfold();
  // A container with the given size, its origin at its top centre, standing at `at`.
  CargoBox* MakeCargo(engine::Vector3 at, engine::Vector3 size, const std::string& kind = "Cargo");
  // A solid box of another root.
  engine::BoxCollider* Wall(engine::Vector3 at);

  FakeLevel level;
  RecordingSensors sensors;
  engine::GameObject* truck = nullptr;
  engine::GameObject* upper = nullptr;
  engine::CarPhysicsController* car = nullptr;
  CraneControl* crane = nullptr;
  DiscControl* hook = nullptr;
  RotateLocalItem* body = nullptr;
  RotateLocalItem* arm = nullptr;
  MoveLocalItem* cord = nullptr;
  JointItemSequenceAction* open = nullptr;
  JointItemSequenceAction* close = nullptr;
  CraneLimitTriggerCombos* hookLimits = nullptr;
  SensorStandIn* loadSensor = nullptr;
  SensorStandIn* unloadSensor = nullptr;
  engine::Projector *hookShadow = nullptr, *cargoShadow = nullptr, *boxShadow = nullptr;
  engine::GameObject* shadowRoot = nullptr;

 private:
  std::map<std::string, std::shared_ptr<engine::VirtualAxis>> axes_;
};

}  // namespace crane_test
