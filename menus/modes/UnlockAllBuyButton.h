#pragma once
// Marks the buy button of an unlock-all offer; it has no behaviour.
#include "engine/object/Component.h"

class UnlockAllBuyButton : public engine::Behaviour {
  ENGINE_TYPE(UnlockAllBuyButton, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
