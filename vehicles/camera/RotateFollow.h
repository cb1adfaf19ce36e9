#pragma once
// Takes the target's world pitch as its own local pitch every frame.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

class RotateFollow : public engine::Behaviour {
  ENGINE_TYPE(RotateFollow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("target", &RotateFollow::target); }

  engine::Ref<engine::Transform> target;

  void Update() override;
};
