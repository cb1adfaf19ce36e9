/*
 * Stops the changer's rain on entry and starts it on exit, for colliders that pass IsParkCube.
 */
#pragma once
// Holds the rain off while the player's vehicle is inside.
#include "core/city/SceneChanger.h"
#include "missions/triggers/WorldTrigger.h"

class NoRainTrigger : public WorldTrigger {
  ENGINE_TYPE(NoRainTrigger, WorldTrigger)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("sceneChanger", &NoRainTrigger::sceneChanger); }
  // Both handlers test this first, so a zone without a changer does nothing.
  engine::Ref<SceneChanger> sceneChanger;
  void OnTriggerEnter(engine::Collider* other) override {
    if (IsParkCube(other) && sceneChanger) sceneChanger->StopRain();
  }
  void OnTriggerExit(engine::Collider* other) override {
    if (IsParkCube(other) && sceneChanger) sceneChanger->StartRain();
  }
};
