#pragma once
// Marks the ground-contact trigger under a box; it has no behaviour of its own.
#include "engine/object/Component.h"

class BoxAddTimeGrounTrigger : public engine::Behaviour {
  ENGINE_TYPE(BoxAddTimeGrounTrigger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
