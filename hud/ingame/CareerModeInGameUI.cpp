/*
 * Fills the career display from the level values that CarParkUICtrl reads through its link, and
 * opens and closes its panels. UpdateInfo rewrites the wave and item lines, while FreshTimeShow
 * rewrites the clock and the item line. Panels are driven by tween name together with their
 * objects: an object is switched on before its tween starts, and closing hides the tween before
 * switching the object off.
 */
#include "hud/ingame/CareerModeInGameUI.h"

#include "engine/object/GameObject.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "hud/panels/FreeModeLockInfo.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"

void CareerModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("remainTime", &CareerModeInGameUI::remainTime);
  t.Field("missionInfoUI", &CareerModeInGameUI::missionInfoUI);
  t.Field("infoText", &CareerModeInGameUI::infoText);
  t.Field("congratulations", &CareerModeInGameUI::congratulations);
  t.Field("timeOut", &CareerModeInGameUI::timeOut);
  t.Field("crashed", &CareerModeInGameUI::crashed);
  t.Field("waveInfoFormat", &CareerModeInGameUI::waveInfoFormat);
  t.Field("waveInfoText", &CareerModeInGameUI::waveInfoText);
  t.Field("waveInfoAdditionText", &CareerModeInGameUI::waveInfoAdditionText);
  t.Field("itemInfoFormat", &CareerModeInGameUI::itemInfoFormat);
  t.Field("itemMissionInfo", &CareerModeInGameUI::itemMissionInfo);
}

// Replaces every occurrence of both marks: "{0}/{1}" with 3 and 8 gives "3/8". The 3 in the
// replace call is the length of a mark. The search can go on from the same place because a written
// number holds no braces and so cannot be found as a mark again.
std::string CareerModeInGameUI::Format(const std::string& format, int a, int b) {
  std::string out = format;
  for (auto [key, value] : {std::pair{"{0}", a}, std::pair{"{1}", b}})
    for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at))
      out.replace(at, 3, std::to_string(value));
  return out;
}

void CareerModeInGameUI::Start() {
  ModeInGameUI::Start();
  // Stays hidden until OpenWin decides to show it.
  if (congratulations) ToggleOjectActive(congratulations->gameObject(), false);
}

void CareerModeInGameUI::FreshTimeShow() {
  SetTime(remainTime.Get(), CarParkUICtrl::LevelTime());
  FreshItemLine();
}

void CareerModeInGameUI::FreshItemLine() {
  if (itemMissionInfo)
    itemMissionInfo->text = Format(itemInfoFormat, CarParkUICtrl::LevelTasks(), CarParkUICtrl::LevelWaveItems());
}

void CareerModeInGameUI::UpdateInfo() {
  auto career = CarParkUICtrl::LevelCareer();
  // Without a career record the total reads 0.
  const std::string text = Format(waveInfoFormat, CarParkUICtrl::LevelWave(), career ? career->waveCount() : 0);
  if (waveInfoText) waveInfoText->text = text;
  for (auto& t : waveInfoAdditionText)
    if (t) t->text = text;
  FreshItemLine();
}

void CareerModeInGameUI::OpenFail() {
  // On false the reason texts stay as they are.
  if (!StandardOpenFail(isShowFail)) return;
  // With no level controller linked, LevelFailState gives 1, so the crash text is the one shown.
  const bool crash = CarParkUICtrl::LevelFailState() == 1;
  if (timeOut) ToggleOjectActive(timeOut->gameObject(), !crash);
  if (crashed) ToggleOjectActive(crashed->gameObject(), crash);
}

void CareerModeInGameUI::CloseFail() {
  isShowFail = false;
  UITween::SetTweenHide("Fail");
  ToggleOjectActive(fail.Get(), false);
}

void CareerModeInGameUI::OpenWin() {
  StandardOpenWin();
  // The FreeModeLockInfo component on this object acts as a switch: without it the congratulations
  // are left untouched.
  if (!GetComponent<FreeModeLockInfo>() || !congratulations) return;
  engine::GameObject* object = congratulations->gameObject();
  if (FreeModeLockInfo::FreeModelock()) {
    ToggleOjectActive(object, false);
    return;
  }
  ToggleOjectActive(object, true);
  if (auto* tween = object->GetComponent<UITween>()) {
    // Put back to hidden first, so the entrance can play again when an earlier win left the tween
    // shown.
    tween->SetHide();
    UITween::ShowTween(tween->tweenName, true);
  }
}

void CareerModeInGameUI::CloseWin() {
  UITween::SetTweenHide("win");
  ToggleOjectActive(win.Get(), false);
}

void CareerModeInGameUI::OpenPreview() {
  ToggleOjectActive(previewGameObject.Get(), true);
  UITween::ShowTween("Preview", true);
  // The list is optional; its tweens are set to their starting state before they run, so each
  // opening plays them from the beginning.
  if (previewTweenList) {
    previewTweenList->SetTweensInitShow();
    previewTweenList->ShowTweens();
  }
}

void CareerModeInGameUI::ClosePreview() {
  UITween::SetTweenHide("Preview");
  ToggleOjectActive(previewGameObject.Get(), false);
}

void CareerModeInGameUI::ShowInfo(const std::string& info) {
  if (infoText) infoText->text = info;
  UITween::ShowTween("ShowInfo", true);
}

void CareerModeInGameUI::ShowMissionInfo(const std::string& info, bool issuccess) {
  if (missionInfoUI) missionInfoUI->ShowInfo(info, issuccess);
}
