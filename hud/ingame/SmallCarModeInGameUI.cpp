/*
 * Shows the small car mode's clock and task count during play and its result on failure. The base
 * class's refresh routine drives FreshTimeShow, while OpenFail writes its figures once, guarded by
 * isShowFail.
 */
#include "hud/ingame/SmallCarModeInGameUI.h"

#include "core/data/AchievementData.h"
#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "hud/ingame/CarParkUICtrl.h"

void SmallCarModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("remainTime", &SmallCarModeInGameUI::remainTime);
  t.Field("completeMissionNumber", &SmallCarModeInGameUI::completeMissionNumber);
  t.Field("bestCompleteMissionNumber_Over", &SmallCarModeInGameUI::bestCompleteMissionNumber_Over);
  t.Field("nowCheckPointNumber_Over", &SmallCarModeInGameUI::nowCheckPointNumber_Over);
}

void SmallCarModeInGameUI::FreshTimeShow() {
  SetTime(remainTime.Get(), CarParkUICtrl::LevelTime());
  if (completeMissionNumber) completeMissionNumber->text = std::to_string(CarParkUICtrl::LevelTasks());
}

void SmallCarModeInGameUI::OpenPause() {
  StandardOpenPause();
  engine::Log::Info("OpenPause");
}

void SmallCarModeInGameUI::OpenFail() {
  // Later calls stop here, so the first failure's figures stay on screen.
  if (!StandardOpenFail(isShowFail)) return;
  // Reads the same task count that the running display shows, so both agree at the moment of
  // failure.
  if (nowCheckPointNumber_Over) nowCheckPointNumber_Over->text = std::to_string(CarParkUICtrl::LevelTasks());
  if (bestCompleteMissionNumber_Over) {
    auto best = Main::Sington()->GetAchievementData("Achievement10");
    // Without the achievement record the best result is written as zero.
    bestCompleteMissionNumber_Over->text = engine::Strings::ToString(best ? best->nowValue() : 0.0f);
  }
}
