#pragma once
// A mark that stays visible only while the level after the current one is still locked.
#include "engine/object/Component.h"

class NextLevelIsUnlock : public engine::Behaviour {
  ENGINE_TYPE(NextLevelIsUnlock, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  void Start() override { CheckShow(); }
  void CheckShow();
};
