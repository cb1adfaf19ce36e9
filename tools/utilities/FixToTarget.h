#pragma once
// After all per-frame updates, stands where its target stands and faces the way it faces.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class FixToTarget : public engine::Behaviour {
  ENGINE_TYPE(FixToTarget, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::Transform> target;
  void LateUpdate() override;
};
