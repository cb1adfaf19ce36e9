#pragma once
// Sends its message up its own hierarchy, with the entering object, when the player's vehicle enters.
#include <string>

#include "missions/triggers/WorldTrigger.h"

class TriggerSendMasage : public WorldTrigger {
  ENGINE_TYPE(TriggerSendMasage, WorldTrigger)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("SendMessageUpwards", &TriggerSendMasage::sendMessageUpwards); }
  std::string sendMessageUpwards = "TriggerEnter";
  void OnTriggerEnter(engine::Collider* other) override;
};
