#pragma once
// A side volume of a parking place; for now it counts what stands in it.
#include "engine/object/Component.h"

class ParkTriger : public engine::Behaviour {
  ENGINE_TYPE(ParkTriger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("hitCount", &ParkTriger::hitCount); }
  int hitCount = 0;
  void OnTriggerEnter(engine::Collider*) override { ++hitCount; }
  void OnTriggerExit(engine::Collider*) override {
    if (hitCount > 0) --hitCount;
  }
};
