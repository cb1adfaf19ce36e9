#pragma once
// Says "hhhhhh" when something enters its trigger volume.
#include "engine/object/Component.h"

class triggrttrrtrt : public engine::Behaviour {
  ENGINE_TYPE(triggrttrrtrt, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void OnTriggerEnter(engine::Collider*) override;
};
