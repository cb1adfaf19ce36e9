#pragma once
// The reversing camera uses its tilted angle only while the player's vehicle is inside.
#include "missions/triggers/WorldTrigger.h"

class UseCarBackCameraTrigger : public WorldTrigger {
  ENGINE_TYPE(UseCarBackCameraTrigger, WorldTrigger)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void OnDisable() override;
};
