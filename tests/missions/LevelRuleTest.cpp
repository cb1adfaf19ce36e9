// The level controller in the play scene: the clock, time-out and second chance, the crash, the result's stars and
// coins, the career's waves, the next level, saved records, the weather of each level and the one-ending rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/city/CityScene.h"
#include "core/city/SceneChanger.h"
#include "core/city/weatherFollow.h"
#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/object/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "hud/ingame/SavemePanel.h"
#include "menus/garage/UnlockTypePanel.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"
#include "vehicles/control/UserVehicles.h"
#include "WorksiteSourceDir.h"

namespace {

class LevelRule : public engine::testing::RuntimeFixture {
 protected:
  // Enters the play scene in `mode` at `level` and lets the level start.
  CarParkGameRule* Enter(ModeDataDataKeys mode, int level) {
    ModeInfo::GetSington()->nowModeType(mode);
    ModeInfo::GetSington()->GetNowModeData(true)->nowlevel(level);
    EXPECT_TRUE(engine::SceneManager::LoadScene("ingame"));
    // Three frames let the scene load and the level begin. The wait for a vehicle is capped at 30
    // more, so a level that places none still returns instead of looping for ever.
    Step(3);
    // The level's first steps place its vehicle and hand it control.
    for (int i = 0; i < 30 && !UserVehicles::GetSington()->nowUserCar; ++i) Step();
    // The controller is read after the load, so a test that enters a second time must use the
    // pointer returned then, not the one it held before.
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    EXPECT_NE(rule, nullptr);
    return rule;
  }
  // Completion is posted as a notification with the controller as sender, so the tests take the
  // controller's own handler instead of calling a result method directly.
  static void Complete(CarParkGameRule* rule) {
    NotificationCenter::DefaultCenter()->PostNotification(rule, "MissionComplete");
  }
  static int Coins() { return Main::Sington()->GetUserData()->money(); }
  // The offer's coin button: the authored unlock panel's coin route.
  static void PayTheSecondChance(CarParkGameRule* rule) {
    // A failed ASSERT leaves this helper but not the test that called it, so the checks after the
    // call still run and fail on their own.
    auto* unlock = dynamic_cast<UnlockTypePanel*>(rule->uiCtrl->savemePanel->unlockTypePanel.Get());
    ASSERT_NE(unlock, nullptr) << "the play scene's second chance has an unlock panel";
    unlock->UnLockByCashBuy();
  }
  static void SetControl(bool on) {
    // Without a vehicle this does nothing, so a level that placed none can still call it.
    if (auto* car = UserVehicles::GetSington()->nowUserCar.Get())
      car->GetComponent<engine::CarPhysicsController>()->canControl = on;
  }
  // Compares whole lines and counts them. The tests use it where a line must appear exactly once,
  // which Contains cannot tell from twice.
  int Lines(const std::string& text) {
    int n = 0;
    for (const auto& e : Log().Entries()) n += e.text == text;
    return n;
  }
};

TEST_F(LevelRule, AForkliftLevelPlacesItsLayoutAndStarts) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, 1);
  EXPECT_TRUE(Log().Contains("Level layout: Level/Forklift/Level1"));
  EXPECT_TRUE(Log().Contains("Level start: Forklift_Level1, time 95, stars 0, coins 2000"));
  // A plain level keeps its 95 s in the last of the five time slots.
  EXPECT_FLOAT_EQ(rule->timeList[4], 95);
  EXPECT_EQ(rule->gameState, CarParkGameRule::GameState::running);
  EXPECT_EQ(rule->forkliftBoxItems.size(), 2u);
  EXPECT_TRUE(UserVehicles::GetSington()->nowUserCar) << "the vehicle set is searched after the layout is placed";
}

TEST_F(LevelRule, AMissingLayoutOrLevelRecordIsOneErrorNamingIt) {
  // The game's content without two of its layouts.
  engine::testing::TempDir assets;
  const std::filesystem::path source = std::filesystem::path(WORKSITE_SOURCE_DIR) / "assets";
  const std::vector<std::filesystem::path> missing{"resources/Level/Forklift/Level3.json",
                                                   "resources/Level/Challenge/ForkliftChallenge_Level2.json"};
  for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
    if (entry.is_directory()) continue;
    const auto rel = std::filesystem::relative(entry.path(), source);
    // The two layouts are left out and the rest is linked, so a missing file is the one difference
    // from the real content and nothing in the source folder is touched.
    if (std::find(missing.begin(), missing.end(), rel) != missing.end()) continue;
    std::filesystem::create_directories((assets.path() / rel).parent_path());
    std::filesystem::create_symlink(entry.path(), assets.path() / rel);
  }
  UseAssets(assets.path());
  Enter(ModeDataDataKeys::Mode_ForkliftLevel, 3);
  EXPECT_TRUE(Log().Contains("Level layout not found: Level/Forklift/Level3", engine::LogLevel::Error));
  Enter(ModeDataDataKeys::Mode_ForkliftLevel, 999);
  EXPECT_TRUE(Log().Contains("No level record Forklift_Level999", engine::LogLevel::Error));
  Enter(ModeDataDataKeys::Mode_ForkliftChallenge, 2);
  EXPECT_TRUE(Log().Contains("Level layout not found: Level/Challenge/ForkliftChallenge_Level2"));
  // Every authored level has its group: take one away before the level starts.
  ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_Truck);
  ModeInfo::GetSington()->GetNowModeData(true)->nowlevel(1);
  // The scene is loaded directly because Enter would run the level's start before the group could
  // be renamed. One frame brings the objects in; the three frames after the renaming then start
  // the level.
  ASSERT_TRUE(engine::SceneManager::LoadScene("ingame"));
  Step(1);
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
    root->VisitSubtree([](engine::GameObject* g) {
      // The group is renamed, not destroyed, so its objects stay in the scene and just the lookup
      // by name fails.
      if (g->name() == "Truck_Level1") g->SetName("Truck_Level1_Elsewhere");
    });
  Step(3);
  EXPECT_TRUE(Log().Contains("No level group Truck_Level1 in the play scene", engine::LogLevel::Error));
}

struct ClockCase {
  const char* name;
  ModeDataDataKeys mode;
  bool decrease;
  bool control;
  float scale;
  float start;
  float expected;  // after 3 s of real time
};

class Clock : public LevelRule, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(Clock, CountsByControlModeAndTimeScale) {
  const ClockCase& c = GetParam();
  CarParkGameRule* rule = Enter(c.mode, 1);
  rule->decreaseTime = c.decrease;
  rule->time = c.start;
  // The challenge's areas (given their times by the mode step) hold still at the same time, so only the
  // controller's own counting shows.
  Advance(0.4f);
  // The 0.4 s above has already moved the clock, so the start value is set again just before the
  // measured time.
  rule->time = c.start;
  for (auto* area : engine::FindObjectsOfType<ForkliftBoxArea>()) {
    area->startTime = c.start;
    area->updateTime = false;
  }
  SetControl(c.control);
  TimeManager::scale(c.scale);
  // Advance counts real seconds. At scale 0.5 three of them are 1.5 s of game time, so a clock at
  // 10 ends at 8.5; counting up at full speed takes 20 to 23.
  Advance(3);
  EXPECT_NEAR(rule->time, c.expected, 0.05f);
}

// Losing control holds the countdown still, but not the counting up: that row has no control and
// still gains 3 s. In the challenge the controller leaves the clock alone even under control.
INSTANTIATE_TEST_SUITE_P(
    Table, Clock,
    ::testing::Values(
        ClockCase{"UnderControl", ModeDataDataKeys::Mode_ForkliftLevel, true, true, 1, 10, 7},
        ClockCase{"WithoutControlStill", ModeDataDataKeys::Mode_ForkliftLevel, true, false, 1, 10, 10},
        ClockCase{"CountsUpWhenSwitchedOff", ModeDataDataKeys::Mode_ForkliftLevel, false, false, 1, 20, 23},
        ClockCase{"HalfSpeed", ModeDataDataKeys::Mode_ForkliftLevel, true, true, 0.5f, 10, 8.5f},
        ClockCase{"ChallengeNotCounted", ModeDataDataKeys::Mode_ForkliftChallenge, true, true, 1, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelRule, TheChallengeClockIsTheLargestBoxAreaTime) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftChallenge, 1);
  // The largest of the five is 40, in the second slot, so neither the first nor the last slot nor
  // the sum would pass. With five zeros the largest is 0, which is a time-out on the next frame.
  rule->timeList = {12, 40, 0, 7, 3};
  rule->mode6FreshTime();
  EXPECT_FLOAT_EQ(rule->time, 40);
  rule->timeList = {0, 0, 0, 0, 0};
  rule->mode6FreshTime();
  Step();
  EXPECT_TRUE(Log().Contains("Time out: ForkliftChallenge_Level1"));
}

TEST_F(LevelRule, ATimeOutReachesTheFailPanelOnRealTimeEvenWhileFrozen) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, 1);
  rule->time = 0.01f;
  Step(2);
  EXPECT_TRUE(Log().Contains("Time out: Forklift_Level1"));
  EXPECT_EQ(rule->failState, CarParkGameRule::FailState::TimeOut);
  // Game time stands still from here, so the fail panel can appear only if its delay runs on real
  // time. The checks at 0.9 s and 1.1 s enclose a delay of about one second.
  TimeManager::scale(0);
  Advance(0.9f);
  EXPECT_FALSE(Log().Contains("Fail panel:"));
  Advance(0.2f);
  EXPECT_EQ(Lines("Fail panel: TimeOut"), 1);
  EXPECT_EQ(rule->gameState, CarParkGameRule::GameState::stop);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

TEST_F(LevelRule, TheChallengesSecondChanceAddsTimeOrEndsInTheFailPanel) {
  for (bool pay : {true, false}) {
    CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftChallenge, 1);
    // Every colour area has run out (after the mode step gave them their times): the level clock is theirs.
    Advance(0.4f);
    // Both the areas and the controller's list are emptied before the clock is worked out again,
    // so no area still has time left to give back.
    for (auto* area : engine::FindObjectsOfType<ForkliftBoxArea>()) area->startTime = 0;
    rule->timeList.fill(0);
    rule->mode6FreshTime();
    Advance(1.1f);
    SavemePanel* panel = rule->uiCtrl->savemePanel.Get();
    ASSERT_TRUE(panel->IsOffering()) << "offered while the coins cover it";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    if (pay) {
      // Paying has to undo the whole time-out: the clock goes from 0 to about 30, the failure flag
      // is cleared, the level runs again and time returns to full speed.
      PayTheSecondChance(rule);
      EXPECT_NEAR(rule->time, 30, 1.0f) << "each area 30 s more; its clock may already have ticked once";
      EXPECT_FALSE(rule->isFail);
      EXPECT_EQ(rule->gameState, CarParkGameRule::GameState::running);
      EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    } else {
      // Declining leads to the fail panel at once; no time passes before the check below.
      panel->CancelSaveme();
      EXPECT_EQ(Lines("Fail panel: TimeOut"), 1);
    }
    // The next round counts fail panel lines, so it must not see any from this one.
    Log().Clear();
  }
}

TEST_F(LevelRule, TheCareersPaidChanceRestartsTheWavesClock) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftCareer, 1);
  rule->time = 0;  // no layout here, so no vehicle to count down under
  Step(2);
  Advance(1.1f);
  PayTheSecondChance(rule);
  // Unlike the challenge, which gains 30 s, the career gets the full 63 s of its wave back, and
  // the wave number stays at 1.
  EXPECT_FLOAT_EQ(rule->time, 63) << "the wave's full time";
  EXPECT_EQ(rule->currentCareerWave, 1) << "the wave is not reloaded";
}

TEST_F(LevelRule, ACrashShowsCrashedAtHalfSpeedThenOneFailPanel) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, 1);
  // A crash runs in stages: nothing shows for about a second, then the crash text appears and time
  // drops to half speed, and the fail panel follows within a further 2.1 s.
  rule->CarDead();
  // The second call comes while the first crash is still pending and must not start another run of
  // it, or the panel line below would be counted twice.
  rule->CarDead();  // a dead zone's entry and exit
  Advance(0.9f);
  EXPECT_FALSE(Log().Contains("Crashed:"));
  Advance(0.2f);
  EXPECT_TRUE(Log().Contains("Crashed: Forklift_Level1"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_EQ(rule->failState, CarParkGameRule::FailState::Crashed);
  EXPECT_FALSE(rule->isFail) << "a crash is not a time-out";
  Advance(2.1f);
  EXPECT_EQ(Lines("Fail panel: Crashed"), 1);
}

TEST_F(LevelRule, TheCrashPathWithoutVehicleOrCameraStillEndsTheLevel) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, 1);
  // The vehicle is destroyed and the camera reference emptied, so the crash and reset code meet
  // null for both. The frame after this lets the destruction take effect before CarDead is called.
  engine::Destroy(UserVehicles::GetSington()->nowUserCar.Get());
  rule->followCamera = {};
  Step();
  rule->CarDead();
  rule->OnResetPosition();
  // 3.2 s covers the whole crash sequence of the test above, 1.1 s and then 2.1 s.
  Advance(3.2f);
  EXPECT_TRUE(rule->uiCtrl->infoText->text == "CRASHED!");
  EXPECT_EQ(Lines("Fail panel: Crashed"), 1);
}

TEST_F(LevelRule, ALevelEndsOneWay) {
  // A second completion, and a crash or time-out after the win, change nothing.
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, 1);
  Complete(rule);
  Complete(rule);
  rule->CarDead();
  rule->time = 0;
  // 3.5 s is longer than the crash sequence (3.2 s) and the time-out's wait (1.1 s) in the tests
  // above, so a line missing below was really held back and is not just late.
  Advance(3.5f);
  EXPECT_EQ(Lines("MissionComplete: Forklift_Level1"), 1);
  EXPECT_FALSE(Log().Contains("Crashed:"));
  EXPECT_FALSE(Log().Contains("Time out:"));
  EXPECT_FALSE(Log().Contains("Fail panel:"));

  // A completion after the time-out began is ignored; after a crash a time-out offers no second chance.
  rule = Enter(ModeDataDataKeys::Mode_ForkliftChallenge, 1);
  // The crash comes first, the time-out follows, and the completion arrives one frame after that,
  // so the level already has a failure under way when it is told it was won.
  rule->CarDead();
  rule->timeList.fill(0);
  rule->mode6FreshTime();
  Step();
  Complete(rule);
  Advance(1.1f);
  EXPECT_FALSE(Log().Contains("MissionComplete: ForkliftChallenge_Level1"));
  EXPECT_FALSE(rule->uiCtrl->savemePanel->IsOffering());
  // The first half of the test has already shown that no fail panel line was logged, so this one
  // belongs to the second level.
  EXPECT_TRUE(Log().Contains("Fail panel:"));
}

// Where the first line containing `text` was logged (the count of lines when none was).
size_t LineOf(const engine::LogCapture& log, std::string_view text) {
  const auto& lines = log.Entries();
  // When nothing matches, the result is the number of lines, larger than any real position. A
  // missing first line therefore fails an "is before" check, but a missing second line would pass
  // it, so the second needs a check of its own.
  return static_cast<size_t>(std::find_if(lines.begin(), lines.end(),
                                          [&](const engine::LogEntry& e) { return e.text.find(text) != e.text.npos; }) -
                             lines.begin());
}

// newStars counts the stars above the stored number, and storedAfter is the larger of the old and
// the new count.
struct StarCase {
  const char* name;
  float timeLeft;
  int storedStars;
  int stars, newStars, bonus, storedAfter;
};

class Stars : public LevelRule, public ::testing::WithParamInterface<StarCase> {};

TEST_P(Stars, CountThresholdsPassedAndPayTimeAndNewStars) {
  const StarCase& c = GetParam();
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, 1);
  auto level = rule->levelData;
  // The thresholds and prices are set here rather than taken from the level's data, so the table's
  // numbers hold whatever the authored level says.
  level->g1st(10);
  level->g2st(30);
  level->g3st(45);
  level->exmoney(2.5f);
  level->money(50);
  level->nowStars(c.storedStars);
  rule->time = c.timeLeft;
  const int before = Coins();
  // The result is called directly, without the wait that follows a completion, so the clock still
  // has exactly the time left that the case gives.
  rule->ShowWinUI();
  EXPECT_TRUE(Log().Contains("Result: Forklift_Level1 stars " + std::to_string(c.stars) + " new " +
                             std::to_string(c.newStars) + " bonus " + std::to_string(c.bonus)));
  EXPECT_EQ(Coins() - before, c.bonus);
  EXPECT_EQ(level->nowStars(), c.storedAfter);
  // This has to stop the test, because the order check below would also pass if the unlocking line
  // were absent.
  ASSERT_TRUE(Log().Contains("Level unlocked: Forklift_Level2"));
  // The next level is opened first, but a run's log reads the result before the opening.
  EXPECT_LT(LineOf(Log(), "Result: Forklift_Level1"), LineOf(Log(), "Level unlocked: Forklift_Level2"));
}

// The bonus is the whole seconds left times 2.5, plus 50 for a new star, with the fraction
// dropped. For 37.8 s that is 37 × 2.5 + 50 = 142.5, so 142. It passes 10 and 30 but not 45, so
// two stars, one of them new. Exactly 30 s passes just the 10 s threshold, and pays 75 + 50 = 125.
// With 5 s left no star is earned, 12 is paid and the stored 3 stay.
INSTANTIATE_TEST_SUITE_P(Table, Stars,
                         ::testing::Values(StarCase{"TwoStarsOneNew", 37.8f, 1, 2, 1, 142, 2},
                                           StarCase{"OneStarNoneNew", 12, 2, 1, 0, 30, 2},
                                           StarCase{"EqualToAThresholdEarnsNoStar", 30, 0, 1, 1, 125, 1},
                                           StarCase{"StoredStarsNeverDrop", 5, 3, 0, 0, 12, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelRule, TheResultFillsItsLinesAfterTheStarsOnRealTime) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, 1);
  rule->levelData->g1st(10);
  rule->levelData->g2st(30);
  rule->levelData->g3st(45);
  rule->time = 37.8f;
  Complete(rule);
  Advance(2.05f);
  auto* reward = rule->uiCtrl->CurrentUI()->additionResultReward.Get();
  ASSERT_TRUE(reward);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  // The panel has frozen the game, so its lines can fill only on real time. The total is still
  // empty after this wait and must be there 0.2 s later.
  Advance(1.5f);
  EXPECT_TRUE(reward->LineText(ResultInfoDetailType::TotalReward).empty()) << "1.6 s after the panel opened";
  Advance(0.2f);
  EXPECT_FALSE(reward->LineText(ResultInfoDetailType::TotalReward).empty());
}

TEST_F(LevelRule, AFourWaveCareerPaysEachWaveAndTheCareerOnItsResult) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftCareer, 21);
  ASSERT_TRUE(rule->missionData);
  ASSERT_EQ(rule->missionData->waveCount(), 4);
  EXPECT_TRUE(Log().Contains("missionRoot path : Level/Career/ForkliftCareer_Level21"));
  int paid = 0;
  for (int wave = 1; wave <= 4; ++wave) {
    ASSERT_EQ(rule->currentCareerWave, wave);
    // The wave's money is read before it is completed, because levelData belongs to the current
    // wave and changes when the next one starts.
    paid += rule->levelData->money();
    Complete(rule);
    Advance(2.1f);  // the fly animation is absent, so each wave's money is credited at once
  }
  // Starts at 2 because these are the waves that completing the one before has to bring in.
  for (int wave = 2; wave <= 4; ++wave)
    EXPECT_TRUE(Log().Contains("Level start: ForkliftCareer_Level21_Wave" + std::to_string(wave)));
  EXPECT_TRUE(Log().Contains("Result: ForkliftCareer_Level21 money " + std::to_string(rule->missionData->money())));
  EXPECT_LT(LineOf(Log(), "Result: ForkliftCareer_Level21 money"), LineOf(Log(), "Level unlocked: ForkliftCareer_Level22"));
  // The balance starts at 2000. Each wave's money and the career's own reward must be added
  // exactly once, so a reward paid twice or left out changes the sum.
  EXPECT_EQ(Coins(), 2000 + paid + rule->missionData->money());
  EXPECT_TRUE(rule->missionData->isCompleted());
  EXPECT_EQ(rule->uiCtrl->CurrentUI()->additionResultReward->LineText(ResultInfoDetailType::MissionCount), "4/4");
}

TEST_F(LevelRule, NextLevelActsOnceAndTheRecordsSurviveARestart) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, 1);
  rule->time = 80;
  Complete(rule);
  Advance(2.1f);
  rule->OnNextLevel();
  // A second press before the scene has changed must not skip a level: nowlevel becomes 2, not 3.
  rule->OnNextLevel();
  EXPECT_EQ(ModeInfo::GetSington()->GetNowModeData(false)->nowlevel(), 2);
  Step(3);
  // After the restart the records come from what was saved, so the completion, the three stars and
  // the opened second level must all have been stored, as well as the mode's current level.
  Restart();
  auto one = Main::Sington()->GetNowModeLevelData(1);
  auto two = Main::Sington()->GetNowModeLevelData(2);
  EXPECT_TRUE(one->isCompleted());
  EXPECT_EQ(one->nowStars(), 3);
  EXPECT_TRUE(two->isunlock());
  EXPECT_EQ(ModeInfo::GetSington()->GetNowModeData(true)->nowlevel(), 2);
}

TEST_F(LevelRule, EveryLevelStartAppliesItsWeatherAfterTheCityCameFromAnotherScene) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Garage"));
  Step();
  // The city is brought in from the garage, so the play scene finds it already loaded and still
  // has to apply its own weather on each start.
  CityScene::CheckCityScene();  // the garage loads the city first
  Step(2);
  auto* changer = engine::FindObjectOfType<SceneChanger>();
  ASSERT_TRUE(changer);
  for (auto [level, weather] : {std::pair{1, 2}, std::pair{2, 4}}) {
    // The weather is written to the level's record before entering, because the start of the level
    // reads it. Records count from 1 and presets from 0, so weather 2 gives preset 1 and weather 4
    // gives preset 3.
    Main::Sington()->GetNowModeLevelData(level)->weather(weather);
    CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, level);
    Advance(0.4f);
    EXPECT_EQ(changer->appliedPreset(), weather - 1) << "level " << level;
    auto* rain = engine::FindObjectOfType<weatherFollow>(true);
    ASSERT_TRUE(rain);
    // The second level has a new controller and camera, so the rain must follow the current one
    // and not the camera of the level before.
    EXPECT_EQ(rain->target.Get(), rule->followCamera->gameObject());
  }
}

TEST_F(LevelRule, GuidePointRewardsPayAWholeNumberInTheRange) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftLevel, 1);
  rule->guidePointRewardRange = {10, 30};
  const int before = Coins();
  rule->GuidePointReward();
  Advance(2.05f);  // the coins fly to the HUD's counter first
  EXPECT_GE(Coins() - before, 10);
  // The upper end is left out, so a range of 10 to 30 pays 10 to 29. Equal ends are the exception:
  // 5 to 5 still pays 5, as checked below.
  EXPECT_LT(Coins() - before, 30);
  rule->guidePointRewardRange = {5, 5};
  const int mid = Coins();
  rule->GuidePointReward();
  EXPECT_EQ(Coins(), mid) << "credited when the flight ends";
  EXPECT_FALSE(Log().Contains("Reward paid: 5 coins"));
  Advance(2.05f);
  EXPECT_EQ(Coins() - mid, 5);
  EXPECT_TRUE(Log().Contains("Reward paid: 5 coins")) << "the log tells what the level paid besides its result";
}

TEST_F(LevelRule, ABoxAreaOutsideTheFiveIsAnError) {
  CarParkGameRule* rule = Enter(ModeDataDataKeys::Mode_ForkliftChallenge, 1);
  // The time list has five slots, so the valid ids are 0 to 4. Id 7 must be reported as an error.
  rule->addMode6Time(true, 5, 7);
  EXPECT_TRUE(Log().Contains("Box area id 7 is outside 0 to 4", engine::LogLevel::Error));
}

}  // namespace
