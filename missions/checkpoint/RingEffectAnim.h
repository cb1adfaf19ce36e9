#pragma once
// The pick-up effect of a ring: shrinks to nothing in 0.2 s and goes.
#include "engine/object/Component.h"

class RingEffectAnim : public engine::Behaviour {
  ENGINE_TYPE(RingEffectAnim, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Start() override;
};
