// The achievement keeper: the level counters and their one store at the level's end, the way the lower libraries
// reach it, and the record queries.
#include "rewards/AchievementManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/data/AchievementData.h"
#include "core/data/AchievementStageData.h"
#include "core/data/LevelDataData.h"
#include "core/hub/IAchievementCounters.h"
#include "core/hub/Main.h"
#include "engine/object/Find.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/rule/CarParkGameRule.h"

namespace {

// Each test sets counters on the scene's keeper, raises the game-ended event that the keeper
// listens to, and reads the result back from the achievement records. The helpers look a record up
// by key on each call, so they show its present state and not a copy taken before the store.
// EndLevel goes through the static event of the game rule; no test calls the keeper's level store
// directly.
class AchievementTest : public engine::testing::RuntimeFixture {
 protected:
  static std::shared_ptr<AchievementData> Record(const char* key) { return Main::Sington()->GetAchievementData(key); }
  static float Progress(const char* key) { return Record(key)->nowValue(); }
  static void EndLevel() { CarParkGameRule::OnGameEnded().Invoke(); }
};

TEST_F(AchievementTest, ALevelsCountersAreStoredOnceAtItsFirstEnd) {
  // The seed is above this level's 7 and below the next level's 12, so one record shows both
  // outcomes of a best value: kept at 9, then replaced.
  Record("Achievement10")->nowValue(9);  // the best small-car run so far
  AchievementManager* m = AchievementManager::GetSington();
  m->planeModeStarNumber = 3;
  m->planeModeCheckPointNumber = 5;
  m->truckModeRunDistance = 1.25f;
  m->forkLiftModeAllBoxNumber = 7;
  m->forkLiftModeColorBoxNumber1 = 1;
  // This one counter feeds two records in different ways. Achievement9 is a running total: 0 + 7 =
  // 7, then 7 + 12 = 19 after the second level. Achievement10 is a maximum: max(9, 7) = 9, then
  // max(9, 12) = 12.
  m->SmallCarModeCheckpointNumber = 7;
  EndLevel();
  EndLevel();  // a second end in the same scene (replay after a result) stores nothing more
  EXPECT_FLOAT_EQ(Progress("Achievement3"), 3);
  EXPECT_FLOAT_EQ(Progress("Achievement4"), 5);
  EXPECT_FLOAT_EQ(Progress("Achievement5"), 1.25f);
  EXPECT_FLOAT_EQ(Progress("Achievement7"), 7);
  EXPECT_FLOAT_EQ(Progress("Achievement8"), 1) << "stage 1 counts colour 1";
  EXPECT_FLOAT_EQ(Progress("Achievement9"), 7);
  EXPECT_FLOAT_EQ(Progress("Achievement10"), 9) << "a shorter run leaves the best";
  // The whole text is compared, leading space included. The sums above would give a doubled store
  // away; this count also shows that the second end did not enter the store.
  EXPECT_EQ(std::count_if(Log().Entries().begin(), Log().Entries().end(),
                          [](const engine::LogEntry& e) { return e.text == " StoreValue_InGame()"; }),
            1);
  // The key is the record's key plus "_nowValue". It is read before any further step, so the store
  // must reach the preferences within the event itself.
  EXPECT_EQ(engine::Preferences::GetFloat("Achievement4_nowValue"), 5.0f) << "stored at once";

  // The next scene has a new keeper, which counts its own level from zero.
  engine::Destroy(m->gameObject());
  // The step lets the destroy take effect, so that GetSington makes a new keeper instead of
  // returning the old one.
  Step(1);
  AchievementManager* next = AchievementManager::GetSington();
  // DoOnce is still true on a keeper that has not stored its level. The guard belongs to the
  // keeper, so a new scene can store again.
  ASSERT_TRUE(next->DoOnce);
  EXPECT_EQ(next->planeModeStarNumber, 0);
  next->SmallCarModeCheckpointNumber = 12;
  EndLevel();
  EXPECT_FLOAT_EQ(Progress("Achievement9"), 19);
  EXPECT_FLOAT_EQ(Progress("Achievement10"), 12) << "a longer run is the new best";
  // The new keeper counted no stars, so the total stays 3 + 0. The old keeper's 3 are not added a
  // second time.
  EXPECT_FLOAT_EQ(Progress("Achievement3"), 3);
}

// One row of the stage table: the current stage of Achievement8 and the progress that one level
// must add to it.
struct ColourCase {
  const char* stage;
  float added;  // with colours 1 to 5 counting 1, 2, 3, 4, 5
};

class AchievementColours : public AchievementTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(AchievementColours, TheCurrentStagePicksTheColour) {
  Record("Achievement8")->nowStage(GetParam().stage);
  AchievementManager* m = AchievementManager::GetSington();
  // The five counts differ, so the amount stored tells which colour was picked: 3 can come only
  // from colour 3, or from 1 + 2 if colours were wrongly summed, which the other rows would show.
  m->forkLiftModeColorBoxNumber1 = 1;
  m->forkLiftModeColorBoxNumber2 = 2;
  m->forkLiftModeColorBoxNumber3 = 3;
  m->forkLiftModeColorBoxNumber4 = 4;
  m->forkLiftModeColorBoxNumber5 = 5;
  EndLevel();
  EXPECT_FLOAT_EQ(Progress("Achievement8"), GetParam().added);
}

// Stages 1 to 4 take the colour of their own number. Stage 5 adds 0 although colour 5 counted 5,
// and an empty stage key adds 0 too.
INSTANTIATE_TEST_SUITE_P(Stages, AchievementColours,
                         ::testing::Values(ColourCase{"achievement8_stage1", 1}, ColourCase{"achievement8_stage2", 2},
                                           ColourCase{"achievement8_stage3", 3}, ColourCase{"achievement8_stage4", 4},
                                           ColourCase{"achievement8_stage5", 0}, ColourCase{"", 0}));

TEST_F(AchievementTest, LowerLibrariesCountThroughTheInterfaceOnTheScenesKeeper) {
  // No keeper may exist yet, or the test could not tell that Level() makes one on demand.
  EXPECT_EQ(engine::FindObjectOfType<AchievementManager>(), nullptr);
  AchievementLevelCounters* counters = IAchievementCounters::Level();
  ASSERT_NE(counters, nullptr) << "the rewards library registers itself";
  counters->planeModeCheckPointNumber += 1;
  counters->planeModeCheckPointNumber += 1;
  AchievementManager* m = engine::FindObjectOfType<AchievementManager>();
  ASSERT_NE(m, nullptr) << "made on demand";
  EXPECT_EQ(m->gameObject()->name(), "AchievementManager");
  // Both increments went through the interface pointer and are read here from the component, so
  // the two share one set of counters.
  EXPECT_EQ(m->planeModeCheckPointNumber, 2);
  EXPECT_EQ(IAchievementCounters::Level(), counters) << "one keeper a scene";
  EXPECT_NE(m->GetType().FindField("planeModeCheckPointNumber"), nullptr) << "the counters are named fields";
}

// A disabled keeper ignores the level's end and does not use up its single store: the same 4 stars
// are stored at the first end after it is enabled again.
TEST_F(AchievementTest, ASwitchedOffKeeperStoresNothing) {
  AchievementManager* m = AchievementManager::GetSington();
  m->planeModeStarNumber = 4;
  m->SetEnabled(false);
  EndLevel();
  EXPECT_FLOAT_EQ(Progress("Achievement3"), 0);
  m->SetEnabled(true);
  EndLevel();
  EXPECT_FLOAT_EQ(Progress("Achievement3"), 4);
}

TEST_F(AchievementTest, CollectableStagesAndCups) {
  AchievementManager* m = AchievementManager::GetSington();
  // Taken as a baseline, so that the check below depends on the one stage collected here and not
  // on the data's starting state.
  const int cups = m->getNowCupNumber();
  EXPECT_FALSE(m->HaveNotGet());
  Record("Achievement3")->nowValue(12.5f);  // its first stage wants 10
  EXPECT_TRUE(m->HaveNotGet());
  // HaveNotGet also leaves the record and stage it found in these two fields, so they are
  // meaningful after it has returned true.
  EXPECT_EQ(m->achievementData->Key, "Achievement3");
  EXPECT_EQ(m->achievementNowStageData->Key, "achievement3_stage1");
  // Collecting is marked on the stage, not on the record. The progress stays at 12.5, yet the
  // stage is no longer offered, and it now counts as one more cup.
  Main::Sington()->GetAchievementStageData("achievement3_stage1")->haveGet(true);
  EXPECT_FALSE(m->HaveNotGet()) << "a collected stage is not offered again";
  EXPECT_EQ(m->getNowCupNumber(), cups + 1);
  EXPECT_GT(m->getAllCupNumber(), m->getNowCupNumber());
}

TEST_F(AchievementTest, LevelCountsForTheCareerAndCraneAchievements) {
  AchievementManager* m = AchievementManager::GetSington();
  const auto& levels = Main::Sington()->cacheLevelDatas();
  // Index 31 is used below, so at least 32 levels are needed. The career count covers indices 0 to
  // 29.
  ASSERT_GT(levels.size(), 31u);
  const int unlocked = m->GetCareerModeUnlockNumber();
  levels[31]->isunlock(true);  // past the first 30: not counted
  EXPECT_EQ(m->GetCareerModeUnlockNumber(), unlocked);
  // A level among the first 30 that is still locked: unlocking it must raise the count by exactly
  // one, whatever the data unlocks at the start.
  std::shared_ptr<LevelDataData> locked;
  for (size_t i = 0; i < 30 && !locked; ++i)
    if (!levels[i]->isunlock()) locked = levels[i];
  ASSERT_TRUE(locked);
  locked->isunlock(true);
  m->StoreValue_CareerModeLevelUnlockNumber();
  EXPECT_FLOAT_EQ(Progress("Achievement1"), static_cast<float>(unlocked + 1));

  const int craneUnlocked = m->GetCraneModeModeUnlockNumber();
  EXPECT_EQ(m->GetCraneModeModeCompletedNumber(), 0);
  auto crane2 = Main::Sington()->GetNowModeLevelData("ConstructionCrane_Level2");
  ASSERT_TRUE(crane2);
  crane2->isunlock(true);
  // Unlocked and completed are counted apart. Setting both on one level raises each count by one,
  // and only the completed count goes into Achievement2.
  crane2->isCompleted(true);
  EXPECT_EQ(m->GetCraneModeModeUnlockNumber(), craneUnlocked + 1);
  m->StoreValue_CraneModeLevelCompleteNumber();
  EXPECT_FLOAT_EQ(Progress("Achievement2"), 1);
  m->StoreValue_DailySignNumber(4);
  EXPECT_FLOAT_EQ(Progress("Achievement6"), 4);
}

}  // namespace
