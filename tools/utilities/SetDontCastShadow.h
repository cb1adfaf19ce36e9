#pragma once
// When created, every renderer on its object and its active descendants stops casting shadows.
#include "engine/object/Component.h"

class SetDontCastShadow : public engine::Behaviour {
  ENGINE_TYPE(SetDontCastShadow, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Awake() override { SetItems(); }

 private:
  void SetItems();
};
