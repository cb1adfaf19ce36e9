#pragma once
// Crashes the player's vehicle on entry and again on exit.
#include "engine/core/Color.h"
#include "missions/triggers/WorldTrigger.h"

class DeadZone : public WorldTrigger {
  ENGINE_TYPE(DeadZone, WorldTrigger)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("color", &DeadZone::color); }
  engine::Color color;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};
