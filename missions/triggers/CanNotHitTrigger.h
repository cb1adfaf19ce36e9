#pragma once
// Marks a zone for the editor only.
#include "engine/core/Color.h"
#include "missions/triggers/WorldTrigger.h"

class CanNotHitTrigger : public WorldTrigger {
  ENGINE_TYPE(CanNotHitTrigger, WorldTrigger)
 public:
  static void Reflect(engine::TypeInfo&) {}

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};
