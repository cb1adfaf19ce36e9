#pragma once
// A towed or carried body as a vehicle of its own, for freezing, carrying and teleporting.
#include "vehicles/control/VehicleMachineCtrl.h"

class TruckBodyMachineCtrl : public VehicleMachineCtrl {
  ENGINE_TYPE(TruckBodyMachineCtrl, VehicleMachineCtrl)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Awake() override { Init(); }
};
