#pragma once
// Moves its object to the top of the scene hierarchy on its first frame, keeping its world pose.
#include "engine/object/Component.h"

class SetParent : public engine::Behaviour {
  ENGINE_TYPE(SetParent, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void Start() override { Init(); }

 private:
  void Init();
};
