/*
 * Fills the truck mode's texts from two sources: the level counters give this run's distance and
 * an achievement record gives the total. Both go through DistanceText, so the running display and
 * the failure screen format alike.
 */
#include "hud/ingame/TruckModeInGameUI.h"

#include <cstdio>

#include "core/data/AchievementData.h"
#include "core/hub/IAchievementCounters.h"
#include "core/hub/Main.h"
#include "hud/ingame/CarParkUICtrl.h"

void TruckModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("remainTime", &TruckModeInGameUI::remainTime);
  t.Field("completeMissionNumber", &TruckModeInGameUI::completeMissionNumber);
  t.Field("nowDistance_Over", &TruckModeInGameUI::nowDistance_Over);
  t.Field("TotalDistance_Over", &TruckModeInGameUI::TotalDistance_Over);
}

// Rounds to two decimals: 12.346 gives "12.35 KM". The buffer fits even the largest float, which
// needs 47 bytes with sign and terminator.
std::string TruckModeInGameUI::DistanceText(float km) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.2f KM", static_cast<double>(km));
  return buffer;
}

namespace {
// Reads 0 while there are no level counters, so the texts show "0.00 KM".
float RunDistance() {
  const AchievementLevelCounters* counters = IAchievementCounters::Level();
  return counters ? counters->truckModeRunDistance : 0.0f;
}
}  // namespace

void TruckModeInGameUI::FreshTimeShow() {
  SetTime(remainTime.Get(), CarParkUICtrl::LevelTime());
  if (completeMissionNumber) completeMissionNumber->text = DistanceText(RunDistance());
}

void TruckModeInGameUI::OpenFail() {
  // A false result leaves the failure texts untouched.
  if (!StandardOpenFail(isShowFail)) return;
  if (nowDistance_Over) nowDistance_Over->text = DistanceText(RunDistance());
  if (TotalDistance_Over) {
    auto total = Main::Sington()->GetAchievementData("Achievement5");
    TotalDistance_Over->text = DistanceText(total ? total->nowValue() : 0.0f);
  }
}
