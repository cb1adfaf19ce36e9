#pragma once
// The press handler of the look shown when no advert is available: a tip asking the player to check the connection.
#include "engine/object/Component.h"

class NoADAvailable : public engine::Behaviour {
  ENGINE_TYPE(NoADAvailable, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  void OnClick();
};
