#pragma once
// The crane rig; for now what the mission nodes read: whether the rig stands open for work.
#include "engine/object/Component.h"

class CraneControl : public engine::Behaviour {
  ENGINE_TYPE(CraneControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("inOpenState", &CraneControl::inOpenState); }
  bool inOpenState = false;
};
