/*
 * Carries a level from its completion to what follows: paying out, showing the result, unlocking
 * the next level and moving on, with pause, garage and guide arrow handling alongside.
 * MissionComplete passes an intermediate career wave straight on to the next one; otherwise it
 * schedules OpenResult, which picks a result screen by mode. The result screens set the time scale
 * to 0 and run their reveals through RealDelay, which counts real time. The exits that load a
 * scene set the scale back to 1.
 */
#include "missions/rule/CarParkGameRule.h"

#include <algorithm>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/TimeManager.h"
#include "core/scenes/Loading.h"
#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"
#include "engine/sound/AudioManager.h"
#include "hud/rewardfly/AdditionResultReward.h"
#include "missions/rule/CarParkGameRuleSupport.h"
#include "services/RatemeLevelHandler.h"
#include "ui/widget/UITween.h"
#include "vehicles/control/UserVehicles.h"

// ---- completion and results -----------------------------------------------------------------------------------------

void CarParkGameRule::MissionComplete(const NotificationCenter::Notification&) {
  // One ending per level (per wave in the career): a second completion, or one after a time-out or crash began,
  // is ignored.
  if (levelWon_ || failing_ || !levelData || !modeData) return;
  // Set before any reward or wave loading, so that a completion raised from inside those calls is
  // turned away by the guard above.
  levelWon_ = true;
  engine::Log::Info("MissionComplete: " + levelData->Key);
  levelData->isCompleted(true);
  if (carpark_rule::IsCareer(modeData)) {
    RewardMoney(levelData->money());
    // The mission ends when currentCareerWave equals waveCount: with a count of 3, a value of 2
    // loads another wave and a value of 3 goes on to the result.
    if (missionData && currentCareerWave != missionData->waveCount()) {
      LoadCareerMission(false, true);
      // Re-arms the guard for the wave just loaded; left at true, that wave could not be
      // completed.
      levelWon_ = false;
      if (levelData) RatemeLevelHandler::GetInstance()->CompleteLevelWithoutDialog(levelData->Key);
      return;
    }
    if (missionData) missionData->isCompleted(true);
    if (uiCtrl && uiCtrl->markShow) uiCtrl->markShow->FreshInfo();
  }
  // Half speed lasts until the result opens. The delay below runs on real time, so it stays two
  // seconds instead of stretching to four.
  TimeManager::scale(0.5f);
  engine::AudioManager::StopAllPlaylists();
  engine::AudioManager::PlaySound("LevelComplete", 1);
  carpark_rule::RealDelay(this, 2, [](CarParkGameRule& r) { r.OpenResult(); });
}

void CarParkGameRule::OpenResult() {
  if (modeType() == ModeDataDataKeys::Mode_ForkliftCareer)
    ShowWinUI_forkliftCareer();
  else if (modeData && modeData->Key == engine::EnumName(ModeDataDataKeys::Mode_StoryLine))
    ShowWinUI_CraneMode();
  else
    ShowWinUI();
}

// Reads the panel from whichever UI is current at the time of the call, which is why both callers
// run it after OpenWin. Returns null when there is no UI or no panel, and the callers then go on
// without the reward rows.
AdditionResultReward* CarParkGameRule::PrepareResultReward() {
  AdditionResultReward* reward = nullptr;
  if (uiCtrl)
    if (auto* ui = uiCtrl->CurrentUI()) reward = ui->additionResultReward.Get();
  if (reward) {
    if (reward->tweenList) reward->tweenList->SetTweensInitShow();
    reward->DetectShowCondition();
  }
  return reward;
}

// Standard result: more time on the clock gives more stars and a larger bonus. The figures are
// worked out up front and captured by value, so the delayed steps do not read levelData again.
// levelData must be set on entry.
void CarParkGameRule::ShowWinUI() {
  OnGameEnd();
  RequestInterstitial();
  const std::string unlocked = OpenNextLevel();
  TimeManager::scale(0);
  if (uiCtrl) uiCtrl->OpenWin();
  // Everything is hidden first, so that the loop below reveals only the stars earned.
  for (const char* tween : {"winOverButton", "winOver", "Star1", "Star2", "Star3"}) UITween::SetTweenHide(tween);
  const float t = time;
  int stars = 0;
  float delay = 1;
  const float thresholds[] = {levelData->g1st(), levelData->g2st(), levelData->g3st()};
  // Each threshold is tested on its own and must be exceeded, not just met. With thresholds 10, 20
  // and 30 and a time of 25, two stars show and delay grows from 1 to 1.6 seconds, leaving them
  // time to appear before the reward rows.
  for (int i = 0; i < 3; ++i) {
    if (t > thresholds[i]) {
      UITween::ShowTween("Star" + std::to_string(i + 1), true);
      ++stars;
      delay += 0.3f;
    }
  }
  // Only stars beyond the stored best are paid: a best of 1 and 3 now gives 2, while a best of 3
  // and 1 now is held at 0 instead of costing money.
  const int newStars = std::max(0, stars - levelData->nowStars());
  const int wholeSeconds = static_cast<int>(t);
  // Fractions are dropped twice, from the time and from the time pay. A time of 42.9 counts as 42;
  // at exmoney 1.5 that is 63, and 2 new stars at money 100 bring the bonus to 263.
  const int bonus =
      static_cast<int>(levelData->exmoney() * static_cast<float>(wholeSeconds)) + newStars * levelData->money();
  // Must follow the newStars calculation, which needs the old best. A worse replay does not lower
  // it.
  levelData->nowStars(std::max(levelData->nowStars(), stars));
  Main::EarnMoney(bonus, false, false, false);
  engine::Log::Info("Result: " + levelData->Key + " stars " + std::to_string(stars) + " new " +
                    std::to_string(newStars) + " bonus " + std::to_string(bonus));
  LogLevelUnlocked(unlocked);
  RatemeLevelHandler::GetInstance()->CompleteLevelWithoutDialog(levelData->Key);
  const bool hasRewards = !levelData->levelRewardItems.empty();
  // MissionComplete has already set isCompleted, so for a level with reward items the choice turns
  // on hadRewarded. Without items the element stays hidden.
  if (levelData->isCompleted() && !levelData->hadRewarded() && hasRewards)
    UITween::SetTweenTarget("ForceLevelSelect");
  else if (levelData->hadRewarded() && hasRewards)
    UITween::SetTweenShow("ForceLevelSelect");
  else
    UITween::SetTweenHide("ForceLevelSelect");
  AdditionResultReward* reward = PrepareResultReward();
  const std::string key = levelData->Key;
  const int money = levelData->money();
  const float exmoney = levelData->exmoney();
  // The closing elements appear only from CompleteLevel's callback, so they wait until that step
  // has finished.
  auto finish = [key] {
    RatemeLevelHandler::GetInstance()->CompleteLevel(key, [] {
      UITween::ShowTween("winOver", true);
      UITween::ShowTween("winOverButton", true);
    });
  };
  // The panel may be destroyed before the delay ends. A Ref can be tested at that point, where a
  // raw pointer could not.
  engine::Ref<AdditionResultReward> rewardRef(reward);
  carpark_rule::RealDelay(this, delay, [=](CarParkGameRule& r) {
    // Show may call this later still, so the controller is tested again before another delay is
    // attached to it.
    auto after = [self = engine::Ref<CarParkGameRule>(&r), finish] {
      if (self) carpark_rule::RealDelay(self.Get(), 0.5f, [finish](CarParkGameRule&) { finish(); });
    };
    if (!rewardRef) {
      after();
      return;
    }
    // Each row takes a count and a rate; the total passes a rate of 1 because bonus is already the
    // final sum.
    rewardRef->ShowInfo(ResultInfoDetailType::StarReward, newStars, static_cast<float>(money));
    rewardRef->ShowInfo(ResultInfoDetailType::TimeReward, wholeSeconds, exmoney);
    rewardRef->ShowInfo(ResultInfoDetailType::TotalReward, bonus, 1);
    rewardRef->Show(after);
  });
}

// Story line result: no stars and no money, just the new collection item, with the next level
// unlocked at the end.
void CarParkGameRule::ShowWinUI_CraneMode() {
  RequestInterstitial();
  TimeManager::scale(0);
  // The crane's panel would stay over the result's buttons: the truck is done with.
  if (VehicleMachineCtrl* vehicle = UserVehicles::GetSington()->vehicleMachineCtrl()) vehicle->ChangeToCanControl(false);
  if (uiCtrl) uiCtrl->OpenWin();
  UITween::SetTweenHide("winOver");
  engine::Log::Info("Result: " + levelData->Key + " collection " + levelData->viewPath());
  carpark_rule::RealDelay(this, 1.5f, [](CarParkGameRule&) {
    UITween::ShowTween("winOver", true);
    engine::AudioManager::PlaySound("CraneModeGetNewCollect", 1);
  });
  UITween::HideTween("winOverButton", false);
  const std::string key = levelData->Key;
  // Counted from the same moment as the delay above, so the buttons step starts half a second
  // after winOver.
  carpark_rule::RealDelay(this, 2, [key](CarParkGameRule&) {
    RatemeLevelHandler::GetInstance()->CompleteLevel(key, [] { UITween::ShowTween("winOverButton", true); });
  });
  UpgardeLevelDate();
}

// Career result: pays the mission's own money on top of what each wave already paid through
// RewardMoney, and shows the wave count instead of stars.
void CarParkGameRule::ShowWinUI_forkliftCareer() {
  const std::string unlocked = OpenNextLevel();
  OnGameEnd();
  RequestInterstitial();
  TimeManager::scale(0);
  if (uiCtrl) uiCtrl->OpenWin();
  UITween::SetTweenHide("winOverButton");
  UITween::SetTweenHide("winOver");
  AdditionResultReward* reward = PrepareResultReward();
  if (!missionData) {
    LogLevelUnlocked(unlocked);
    return;
  }
  Main::EarnMoney(missionData->money(), false, false, false);
  engine::Log::Info("Result: " + missionData->Key + " money " + std::to_string(missionData->money()));
  LogLevelUnlocked(unlocked);
  // The wave just played is reported when there is one; the mission's key is the fallback.
  const std::string waveKey = levelData ? levelData->Key : missionData->Key;
  auto finish = [self = engine::Ref<CarParkGameRule>(this), waveKey] {
    if (!self) return;
    carpark_rule::RealDelay(self.Get(), 0.5f, [waveKey](CarParkGameRule&) {
      RatemeLevelHandler::GetInstance()->CompleteLevel(waveKey, [] {
        UITween::ShowTween("winOver", true);
        UITween::ShowTween("winOverButton", true);
      });
    });
  };
  // With no panel, nothing would call finish and the elements hidden above would never come back.
  if (!reward) {
    finish();
    return;
  }
  const int waves = missionData->waveCount();
  // This screen follows the last wave, so both numbers are the total: three waves read "3/3".
  reward->ShowInfo(ResultInfoDetailType::MissionCount, std::to_string(waves) + "/" + std::to_string(waves));
  reward->ShowInfo(ResultInfoDetailType::TotalReward, missionData->money(), 1);
  reward->ShowInfo(ResultInfoDetailType::MissionName, missionData->showName());
  reward->SetIcon(ResultInfoDetailType::MissionName, missionData->icon());
  reward->Show(finish);
}

void CarParkGameRule::UpgardeLevelDate() { LogLevelUnlocked(OpenNextLevel()); }

// Unlocks the level after the current one and returns its key, or an empty text when nothing was
// unlocked. nowlevel is left alone; OnNextLevel advances it.
std::string CarParkGameRule::OpenNextLevel() {
  if (!modeData) return {};
  const std::string key = Main::GetNowModeLevelKey(modeData->nowlevel() + 1);
  // Checked first because the career branch uses the TryGetCustom result without a null test.
  if (!carpark_rule::RecordExists(key)) return {};
  if (carpark_rule::IsCareer(modeData)) {
    DataStoreExtensions::TryGetCustom<ForkLiftCareerData>(key)->isunlock(true);
  } else if (auto next = Main::Sington()->GetNowModeLevelData(key)) {
    next->isunlock(true);
  } else {
    return {};
  }
  return key;
}

void CarParkGameRule::LogLevelUnlocked(const std::string& key) {
  if (!key.empty()) engine::Log::Info("Level unlocked: " + key);
}

// The money is credited in the animation's callback, so it may not have arrived yet when this
// returns.
void CarParkGameRule::RewardMoney(int rewardValue) {
  RewardAnimType::PlayRewardAnim(additionRewardAnimTypes, FinalPosition::PositionType::Money, nullptr,
                                 std::to_string(rewardValue),
                                 [rewardValue] {
                                   Main::EarnMoney(rewardValue, true, false, false);
                                   // The result line names only its own bonus; this is the rest a level pays.
                                   engine::Log::Info("Reward paid: " + std::to_string(rewardValue) + " coins");
                                 });
}

// The range is stored as floats and truncated: 10.9 to 20.2 becomes 10 to 20. If high is not above
// low, low itself is paid.
void CarParkGameRule::GuidePointReward() {
  const int low = static_cast<int>(guidePointRewardRange.x);
  const int high = static_cast<int>(guidePointRewardRange.y);
  RewardMoney(high > low ? engine::Random::Range(low, high) : low);
}

// ---- next level, pause, navigation ----------------------------------------------------------------------------------

void CarParkGameRule::OnNextLevel() {
  // A second press would advance nowlevel again and skip a level.
  if (hasClickNextLevel) return;
  hasClickNextLevel = true;
  OnGameEnd();
  if (!modeData) return;
  if (carpark_rule::IsCareer(modeData)) {
    // After the last career mission there is no next record, so the player goes to the garage.
    if (!carpark_rule::RecordExists(Main::GetNowModeLevelKey(modeData->nowlevel() + 1))) {
      OnGarage();
      return;
    }
    if (uiCtrl) uiCtrl->CloseWin();
    // Old vehicles and arrow targets go before LoadCareerMission, so they do not mix with those of
    // the new mission.
    UserVehicles::GetSington()->ClearVehicles();
    if (ingameMission) ingameMission->ClearNullItem();
    TimeManager::scale(1);
    modeData->nowlevel(modeData->nowlevel() + 1);
    // The career continues without reloading the scene, so the ending flags are cleared by hand;
    // MissionComplete ignores completions while levelWon_ or failing_ is set.
    levelWon_ = failing_ = crashed_ = false;
    isFail = false;
    LoadCareerMission(true, false);
    OnGameStart();
    return;
  }
  // On the last level the number stays put, and the same level is loaded again.
  if (Main::Sington()->GetNowModeLevelData(modeData->nowlevel() + 1)) modeData->nowlevel(modeData->nowlevel() + 1);
  if (auto level = Main::Sington()->GetNowModeLevelData(modeData->nowlevel())) {
    modeData->nowLevelData(level);
    level->isunlock(true);
  }
  TimeManager::scale(1);
  Loading::LoadScene(gameObject()->scene() ? gameObject()->scene()->name() : "ingame", "Loading");
}

// Selects the next level without loading a scene. Unlike OnNextLevel it wraps around: with 10
// levels, 10 is followed by 1.
void CarParkGameRule::SetNextLevelUnlock() {
  OnGameEnd();
  if (!modeData) return;
  modeData->nowlevel(Main::Sington()->GetNowModeLevelData(modeData->nowlevel() + 1) ? modeData->nowlevel() + 1 : 1);
  if (auto level = Main::Sington()->GetNowModeLevelData(modeData->nowlevel())) {
    modeData->nowLevelData(level);
    level->isunlock(true);
  }
}

void CarParkGameRule::ShowPause() {
  RequestInterstitial();
  TimeManager::scale(0);
  if (uiCtrl) uiCtrl->OpenPause();
}

void CarParkGameRule::HidePause() {
  // Goes to full speed, not to whatever scale was set before the pause.
  TimeManager::scale(1);
  if (uiCtrl) uiCtrl->ClosePause();
}

void CarParkGameRule::OnGarage() {
  OnGameEnd();
  TimeManager::scale(1);
  Loading::LoadScene("Garage", "Loading");
}

void CarParkGameRule::OnLevelSelect() {
  // Runs before the scene load, so the requested panel is already passed on when the garage
  // starts.
  if (garageArrival) garageArrival(LevelSelectPanel);
  OnGarage();
}

// Replays the level by loading the current scene again; nowlevel is not touched.
void CarParkGameRule::OnReset() {
  OnGameEnd();
  TimeManager::scale(1);
  Loading::LoadScene(gameObject()->scene() ? gameObject()->scene()->name() : "ingame", "Loading");
}

// ---- guide arrow ----------------------------------------------------------------------------------------------------

void CarParkGameRule::ChangeToLookMain() {
  // Green stands for main targets and red for side targets. Colour and arrowLookOther change
  // together, since FreashLookTarget chooses its list by the flag.
  if (arrow) arrow->ChangeColor(engine::Color{0, 1, 0, 1});
  arrowLookOther = false;
}

void CarParkGameRule::ChangeToLookOther() {
  if (arrow) arrow->ChangeColor(engine::Color{1, 0, 0, 1});
  arrowLookOther = true;
}

void CarParkGameRule::FreashLookTarget() {
  UserVehicles* vehicles = UserVehicles::unSafeSington();
  if (!vehicles || !vehicles->nowUserCar || !arrow) return;
  // A vehicleQuanLookAt result takes precedence, and the arrow is left without a target.
  if (vehicles->vehicleQuanLookAt()) {
    arrow->lookTarget = {};
    return;
  }
  engine::Transform* target =
      ingameMission ? ingameMission->GetNearestTarget(vehicles->nowUserCar->transform(), arrowLookOther) : nullptr;
  arrow->lookTarget = engine::Ref<engine::Transform>(target);
  // With no side target left, the arrow returns to main mode. It stays without a target for this
  // call; the next one searches the main list.
  if (arrowLookOther && !target) ChangeToLookMain();
}
