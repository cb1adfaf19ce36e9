#pragma once
// Wins the level when an object tagged "Player" enters.
#include "engine/core/Color.h"
#include "missions/triggers/WorldTrigger.h"

class EndTriger : public WorldTrigger {
  ENGINE_TYPE(EndTriger, WorldTrigger)
 public:
  static void Reflect(engine::TypeInfo&) {}

  void OnTriggerEnter(engine::Collider* other) override;
};
