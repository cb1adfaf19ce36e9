#pragma once
// The achievement counters. For now only what the game hub feeds: the coins earned, counted on "Achievement11".
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class AchievementManager : public engine::Behaviour {
  ENGINE_TYPE(AchievementManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

  // The alive instance, else a new scene object "AchievementManager" carrying one (not kept across loads).
  static AchievementManager* GetSington();

  // Adds to the progress of the coins-earned achievement.
  void StoreValue_SpendCashNumber(int addNumber);

 private:
  static inline engine::Ref<AchievementManager> sington;
};
