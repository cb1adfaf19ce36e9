#pragma once
// Inside the volume the guide arrow turns red and points at side targets.
#include "engine/core/Color.h"
#include "missions/triggers/WorldTrigger.h"

class OtherMissionTrigger : public WorldTrigger {
  ENGINE_TYPE(OtherMissionTrigger, WorldTrigger)
 public:
  static void Reflect(engine::TypeInfo&) {}

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};
