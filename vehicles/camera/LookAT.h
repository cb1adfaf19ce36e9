#pragma once
// Turns its object to look at the target every frame.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class LookAT : public engine::Behaviour {
  ENGINE_TYPE(LookAT, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("target", &LookAT::target); }

  engine::Ref<engine::Transform> target;

  void Update() override;
};
