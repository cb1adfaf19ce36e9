/*
 * Writes the plane mode's figures into whichever texts the scene has assigned. The refresh routine
 * of the base class calls FreshTimeShow during play, and OpenFail fills the failure screen once.
 * Clock and tasks come from CarParkUICtrl, stars and passed check points from the level's
 * achievement counters.
 */
#include "hud/ingame/PlaneModeInGameUI.h"

#include "core/hub/IAchievementCounters.h"
#include "hud/ingame/CarParkUICtrl.h"

void PlaneModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("remainTime", &PlaneModeInGameUI::remainTime);
  t.Field("checkPointNumber", &PlaneModeInGameUI::checkPointNumber);
  t.Field("starPointNumber", &PlaneModeInGameUI::starPointNumber);
  t.Field("checkPointNumber_Over", &PlaneModeInGameUI::checkPointNumber_Over);
  t.Field("starNumber_Over", &PlaneModeInGameUI::starNumber_Over);
  t.Field("speed", &PlaneModeInGameUI::speed);
  t.Field("alttude", &PlaneModeInGameUI::alttude);
}

void PlaneModeInGameUI::FreshTimeShow() {
  SetTime(remainTime.Get(), CarParkUICtrl::LevelTime());
  if (checkPointNumber) checkPointNumber->text = std::to_string(CarParkUICtrl::LevelTasks());
  const AchievementLevelCounters* counters = IAchievementCounters::Level();
  // Without level counters the text shows 0 instead of keeping an old number.
  if (starPointNumber) starPointNumber->text = std::to_string(counters ? counters->planeModeStarNumber : 0);
  // Without a plane in the scene (yet), speed and altitude keep what they showed.
  auto flight = CarParkUICtrl::levelLink.flight ? CarParkUICtrl::levelLink.flight() : std::nullopt;
  if (!flight) return;
  // The cast cuts the fraction off: 99.9 shows as "99KM/H".
  if (speed) speed->text = std::to_string(static_cast<int>(flight->x)) + "KM/H";
  if (alttude) alttude->text = std::to_string(static_cast<int>(flight->y)) + "M";
}

void PlaneModeInGameUI::OpenFail() {
  // A second call ends here, so the failure screen keeps the figures of the first failure.
  if (!StandardOpenFail(isShowFail)) return;
  const AchievementLevelCounters* counters = IAchievementCounters::Level();
  if (checkPointNumber_Over)
    checkPointNumber_Over->text = std::to_string(counters ? counters->planeModeCheckPointNumber : 0);
  if (starNumber_Over) starNumber_Over->text = std::to_string(counters ? counters->planeModeStarNumber : 0);
}
