#pragma once
// Destroys its object some game seconds after it starts.
#include "engine/object/Component.h"

class DelayDistroy : public engine::Behaviour {
  ENGINE_TYPE(DelayDistroy, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("dalaySecond", &DelayDistroy::dalaySecond); }

  void Start() override;

  float dalaySecond = 10.0f;
};
