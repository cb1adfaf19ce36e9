#pragma once
// A plane's stand: a plane whose marker (`ParkObjName`) enters is taken over: it stops taking input, glides onto
// `fixedPosition` over `moveTime`, its throttle is cut, its gear goes down ("PlaneWheelLowed") and its sound ends
// when it arrives.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "vehicles/control/VehicleMachineCtrl.h"

namespace engine {
class Transform;
}

class ParkPlane : public engine::Behaviour {
  ENGINE_TYPE(ParkPlane, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string ParkObjName = "ParkCube";
  engine::Ref<engine::Transform> fixedPosition;
  engine::Ref<VehicleMachineCtrl> target;
  float moveTime = 5;
  engine::Ref<engine::Component> airCraftController;
  engine::Ref<engine::Component> airCraftState;

  void OnTriggerEnter(engine::Collider* other) override;
  void CloseAudio();
};
