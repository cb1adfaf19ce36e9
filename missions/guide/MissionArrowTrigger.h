#pragma once
// A marker volume of the guide arrow; entering it does nothing.
#include "engine/object/Component.h"

class MissionArrowTrigger : public engine::Behaviour {
  ENGINE_TYPE(MissionArrowTrigger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("show", &MissionArrowTrigger::show); }
  bool show = false;
};
