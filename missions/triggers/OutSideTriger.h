#pragma once
// Posts "OutSide" when an object tagged "Player" enters.
#include "engine/core/Color.h"
#include "missions/triggers/WorldTrigger.h"

class OutSideTriger : public WorldTrigger {
  ENGINE_TYPE(OutSideTriger, WorldTrigger)
 public:
  static void Reflect(engine::TypeInfo&) {}

  void OnTriggerEnter(engine::Collider* other) override;
};
