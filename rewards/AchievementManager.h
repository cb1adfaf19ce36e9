#pragma once
// The achievement keeper of a scene: the counters a level feeds (the modes add to them as they count), stored
// once into the achievement records when the level ends, and the queries and setters of the achievement records.
// Made on demand and not kept across scene loads, so its counters cover one level.
#include "core/hub/IAchievementCounters.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

class AchievementData;
class AchievementStageData;

class AchievementManager : public engine::Behaviour, public AchievementLevelCounters {
  ENGINE_TYPE(AchievementManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The alive instance, else a new scene object "AchievementManager" carrying one (not kept across loads).
  static AchievementManager* GetSington();

  // The level-end store has not run yet for this instance.
  bool DoOnce = true;
  // The records HaveNotGet examined last.
  std::shared_ptr<AchievementStageData> achievementNowStageData;
  std::shared_ptr<AchievementData> achievementData;

  void OnEnable() override;
  void OnDisable() override;

  // The level's end: the first one in this scene stores the counters.
  void OnGameEnded();
  void StoreValue_InGame();

  void StoreValue_CareerModeLevelUnlockNumber();
  // Unlocked levels among the first 30 level records.
  int GetCareerModeUnlockNumber();
  void StoreValue_CraneModeLevelCompleteNumber();
  int GetCraneModeModeCompletedNumber();
  int GetCraneModeModeCompleteNumber() { return GetCraneModeModeCompletedNumber(); }
  int GetCraneModeModeUnlockNumber();
  void StoreValue_DailySignNumber(int number);
  // Adds to the progress of the coins-earned achievement.
  void StoreValue_SpendCashNumber(int addNumber);

  // Some achievement has reached the target of its current stage, which is not collected yet.
  bool HaveNotGet();
  int getNowCupNumber();
  int getAllCupNumber();

 private:
  static inline engine::Ref<AchievementManager> sington;
  int levelEndSubscription_ = 0;
};
