#pragma once
// A part that turns with the steering: it swings towards ten times the steering axis at 50 degrees per second.
#include "engine/object/Component.h"

class TLJHear : public engine::Behaviour {
  ENGINE_TYPE(TLJHear, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("nowangel", &TLJHear::nowangel); }
  float nowangel = 0;
  void Update() override;
};
