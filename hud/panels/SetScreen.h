#pragma once
// Sets a window 1.66667 times as wide as the screen is high, not full-screen.
#include "engine/object/Component.h"

class SetScreen : public engine::Behaviour {
  ENGINE_TYPE(SetScreen, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  void Awake() override;
};
