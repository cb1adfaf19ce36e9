#pragma once
// A crane-liftable cargo (a container, or a small car on a plate): joins the player's vehicle set when it starts.
#include "engine/object/Component.h"

class CargoBox : public engine::Behaviour {
  ENGINE_TYPE(CargoBox, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool isCargoBox = false;
  bool isSmallCar = false;

  void Start() override;
};
