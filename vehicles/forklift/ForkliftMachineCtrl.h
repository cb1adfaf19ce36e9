#pragma once
// The forklift's controller; for now what the level controller reads: the fork camera it measures box distances from.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/control/VehicleMachineCtrl.h"

class ForkliftMachineCtrl : public VehicleMachineCtrl {
  ENGINE_TYPE(ForkliftMachineCtrl, VehicleMachineCtrl)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("onTruckCamera", &ForkliftMachineCtrl::onTruckCamera); }
  engine::Ref<engine::GameObject> onTruckCamera;
};
