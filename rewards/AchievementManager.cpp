/*
 * Moves a level's counters into the persistent achievement records and answers questions about
 * those records. While enabled, the manager listens for the game rule's end event; the first one
 * runs StoreValue_InGame, and DoOnce blocks repeats. The other StoreValue methods are called from
 * outside and do not depend on that event: some overwrite a record with a freshly counted total,
 * one adds to it. Records are fetched by key from Main, and a missing achievement record is
 * skipped.
 */
#include "rewards/AchievementManager.h"

#include <algorithm>

#include "core/data/AchievementData.h"
#include "core/data/AchievementStageData.h"
#include "core/data/DataStoreExtensions.h"
#include "core/data/LevelDataData.h"
#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "missions/rule/CarParkGameRule.h"

void AchievementManager::Reflect(engine::TypeInfo& t) {
  // The counters live in the shared base, so their member pointers are named on this class.
  using M = AchievementManager;
  t.Field<M, int>("planeModeStarNumber", &M::planeModeStarNumber)
      .Field<M, int>("planeModeCheckPointNumber", &M::planeModeCheckPointNumber)
      .Field<M, float>("truckModeRunDistance", &M::truckModeRunDistance)
      .Field<M, int>("forkLiftModeAllBoxNumber", &M::forkLiftModeAllBoxNumber)
      .Field<M, int>("forkLiftModeColorBoxNumber1", &M::forkLiftModeColorBoxNumber1)
      .Field<M, int>("forkLiftModeColorBoxNumber2", &M::forkLiftModeColorBoxNumber2)
      .Field<M, int>("forkLiftModeColorBoxNumber3", &M::forkLiftModeColorBoxNumber3)
      .Field<M, int>("forkLiftModeColorBoxNumber4", &M::forkLiftModeColorBoxNumber4)
      .Field<M, int>("forkLiftModeColorBoxNumber5", &M::forkLiftModeColorBoxNumber5)
      .Field<M, int>("SmallCarModeCheckpointNumber", &M::SmallCarModeCheckpointNumber)
      .Field("DoOnce", &M::DoOnce);
  t.Method("OnGameEnded", &M::OnGameEnded)
      .Method("StoreValue_InGame", &M::StoreValue_InGame)
      .Method("StoreValue_CareerModeLevelUnlockNumber", &M::StoreValue_CareerModeLevelUnlockNumber)
      .Method("StoreValue_CraneModeLevelCompleteNumber", &M::StoreValue_CraneModeLevelCompleteNumber)
      .Method("StoreValue_DailySignNumber", &M::StoreValue_DailySignNumber)
      .Method("StoreValue_SpendCashNumber", &M::StoreValue_SpendCashNumber)
      .Method("HaveNotGet", &M::HaveNotGet);
}

// The reference turns null when its object is destroyed, so the next call searches the scene
// before creating a new object. A manager placed in the scene is therefore preferred to a created
// one.
AchievementManager* AchievementManager::GetSington() {
  if (!sington) sington = engine::FindObjectOfType<AchievementManager>();
  if (!sington) sington = engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
  return sington.Get();
}

// The returned id is kept for OnDisable, which needs it to unsubscribe. A manager that is disabled
// when the level ends stores nothing.
void AchievementManager::OnEnable() {
  levelEndSubscription_ = CarParkGameRule::OnGameEnded().Subscribe(this, [this] { OnGameEnded(); });
}

void AchievementManager::OnDisable() { CarParkGameRule::OnGameEnded().Unsubscribe(levelEndSubscription_); }

// The store adds to the records, so running it twice would count the level twice: 12 stars on a
// record of 40 give 52, and a second run would give 64.
void AchievementManager::OnGameEnded() {
  if (!DoOnce) return;
  StoreValue_InGame();
  engine::Log::Info(" StoreValue_InGame()");
  DoOnce = false;
}

namespace {
void Add(const char* key, float amount) {
  if (auto record = Main::Sington()->GetAchievementData(key)) record->nowValue(record->nowValue() + amount);
}
}  // namespace

// Does not reset the counters and has no guard of its own; OnGameEnded supplies the guard. Most
// records here accumulate over levels, while Achievement10 keeps the best single level.
void AchievementManager::StoreValue_InGame() {
  Add("Achievement3", static_cast<float>(planeModeStarNumber));
  Add("Achievement4", static_cast<float>(planeModeCheckPointNumber));
  Add("Achievement5", truckModeRunDistance);
  Add("Achievement7", static_cast<float>(forkLiftModeAllBoxNumber));
  // The colour achievement counts the colour of its current stage.
  if (auto colours = Main::Sington()->GetAchievementData("Achievement8")) {
    const std::string& stage = colours->nowStage();
    // At most one comparison can match, and any other stage name leaves 0, so the record keeps its
    // value. With stage 2 current, 6 boxes of the second colour add 6 and the other colours add
    // nothing.
    int boxes = 0;
    if (stage == "achievement8_stage1") boxes = forkLiftModeColorBoxNumber1;
    if (stage == "achievement8_stage2") boxes = forkLiftModeColorBoxNumber2;
    if (stage == "achievement8_stage3") boxes = forkLiftModeColorBoxNumber3;
    if (stage == "achievement8_stage4") boxes = forkLiftModeColorBoxNumber4;
    colours->nowValue(colours->nowValue() + static_cast<float>(boxes));
  }
  // The same counter feeds two records. Levels with 7 and then 5 checkpoints add 12 here in total,
  // while Achievement10, starting from 0, becomes 7 and stays there.
  Add("Achievement9", static_cast<float>(SmallCarModeCheckpointNumber));
  if (auto best = Main::Sington()->GetAchievementData("Achievement10"))
    if (best->nowValue() < static_cast<float>(SmallCarModeCheckpointNumber))
      best->nowValue(static_cast<float>(SmallCarModeCheckpointNumber));
}

// Overwrites with a full recount instead of adding, so it may be called as often as wanted.
void AchievementManager::StoreValue_CareerModeLevelUnlockNumber() {
  if (auto record = Main::Sington()->GetAchievementData("Achievement1"))
    record->nowValue(static_cast<float>(GetCareerModeUnlockNumber()));
}

int AchievementManager::GetCareerModeUnlockNumber() {
  const auto& levels = Main::Sington()->cacheLevelDatas();
  // Keeps the end iterator inside the list: 12 records give a range of 12, 80 records give 30.
  // Null records within the range count as locked.
  const size_t first = std::min<size_t>(levels.size(), 30);
  return static_cast<int>(std::count_if(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(first),
                                        [](const auto& level) { return level && level->isunlock(); }));
}

namespace {
// Selects crane levels by a piece of their key, so a renamed key drops out of both crane counts.
// The test receives a record already known to be non-null.
template <class Test>
int CountCraneLevels(Test test) {
  int count = 0;
  for (const auto& level : Main::Sington()->cacheLevelDatas())
    if (level && level->Key.find("ConstructionCrane") != std::string::npos && test(*level)) ++count;
  return count;
}
}  // namespace

void AchievementManager::StoreValue_CraneModeLevelCompleteNumber() {
  if (auto record = Main::Sington()->GetAchievementData("Achievement2"))
    record->nowValue(static_cast<float>(GetCraneModeModeCompletedNumber()));
}

int AchievementManager::GetCraneModeModeCompletedNumber() {
  return CountCraneLevels([](const LevelDataData& l) { return l.isCompleted(); });
}

int AchievementManager::GetCraneModeModeUnlockNumber() {
  return CountCraneLevels([](const LevelDataData& l) { return l.isunlock(); });
}

// The number is the caller's running total, not an increment: it replaces the stored value.
void AchievementManager::StoreValue_DailySignNumber(int number) {
  if (auto record = Main::Sington()->GetAchievementData("Achievement6")) record->nowValue(static_cast<float>(number));
}

void AchievementManager::StoreValue_SpendCashNumber(int addNumber) {
  Add("Achievement11", static_cast<float>(addNumber));
}

// Stops at the first match, leaving achievementData and achievementNowStageData on that
// achievement and its stage. Reaching the target exactly is enough: 50 of 50 counts while the
// stage is uncollected. Achievements without a record or a current stage record are passed over.
bool AchievementManager::HaveNotGet() {
  for (const std::string& key : DataStoreExtensions::GetKeysList<AchievementData>()) {
    achievementData = Main::Sington()->GetAchievementData(key);
    if (!achievementData) continue;
    achievementNowStageData = Main::Sington()->GetAchievementStageData(achievementData->nowStage());
    if (!achievementNowStageData) continue;
    if (achievementData->nowValue() >= achievementNowStageData->totalValue() && !achievementNowStageData->haveGet())
      return true;
  }
  return false;
}

// Counts collected stages over all achievements, so one achievement can contribute several cups.
int AchievementManager::getNowCupNumber() {
  int count = 0;
  for (const auto& stage : DataStoreExtensions::GetDataList<AchievementStageData>())
    if (stage->haveGet()) ++count;
  return count;
}

// The total is the number of stage keys, whether collected or not.
int AchievementManager::getAllCupNumber() {
  return static_cast<int>(DataStoreExtensions::GetKeysList<AchievementStageData>().size());
}
