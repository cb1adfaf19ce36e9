#pragma once
// A marker the authored scenes carry on autopilot vehicles; it has no behaviour.
#include "engine/object/Component.h"

class AiPathControl : public engine::Behaviour {
  ENGINE_TYPE(AiPathControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
