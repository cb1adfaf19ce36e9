#pragma once
// Marks a control panel's root.
#include "engine/object/Component.h"

class CarControlUI : public engine::Behaviour {
  ENGINE_TYPE(CarControlUI, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
