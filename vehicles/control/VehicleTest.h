#pragma once
// A developer switch: each call hands control to the next vehicle of the player's set.
#include "engine/object/Component.h"

class VehicleTest : public engine::Behaviour {
  ENGINE_TYPE(VehicleTest, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  int number = 0;

  void Awake() override;
  void ChangeVehicle();
};
