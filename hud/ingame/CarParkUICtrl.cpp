/*
 * Passes the level's panel requests on to the display of the current mode. Most of them go through
 * Route, which looks up the mode's row in modeInGameUIs and logs the call; without a display the
 * request ends there. Opening the preview also stops the game's time and closing it starts it
 * again, while the fail panel is guarded by isShowFail until CloseFail. Refreshes go out as a
 * notification instead of direct calls, and level data comes in through the static levelLink.
 */
#include "hud/ingame/CarParkUICtrl.h"

#include <algorithm>
#include <cstdio>

#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "ui/widget/UpperLinks.h"

void CarParkUICtrl::ModeInGameUIConfig::Reflect(engine::TypeInfo& t) {
  t.Field("modeType", &ModeInGameUIConfig::modeType);
  t.Field("modeUI", &ModeInGameUIConfig::modeUI);
}

void CarParkUICtrl::Reflect(engine::TypeInfo& t) {
  t.Field("missionInfoUI", &CarParkUICtrl::missionInfoUI);
  t.Field("infoText", &CarParkUICtrl::infoText);
  t.Field("blackPanel", &CarParkUICtrl::blackPanel);
  t.Field("levelTipText", &CarParkUICtrl::levelTipText);
  t.Field("TipButton", &CarParkUICtrl::TipButton);
  t.Field("markShow", &CarParkUICtrl::markShow);
  t.Field("skipButton", &CarParkUICtrl::skipButton);
  t.Field("savemePanel", &CarParkUICtrl::savemePanel);
  t.Field("forkliftHideVideoViews", &CarParkUICtrl::forkliftHideVideoViews);
  t.Field("forkliftVideoRoot", &CarParkUICtrl::forkliftVideoRoot);
  t.Field("forkliftModeInGameUI", &CarParkUICtrl::forkliftModeInGameUI);
  t.Field("modeInGameUIs", &CarParkUICtrl::modeInGameUIs);
  t.Method("OpenWin", &CarParkUICtrl::OpenWin);
  t.Method("CloseWin", &CarParkUICtrl::CloseWin);
  t.Method("OpenFail", &CarParkUICtrl::OpenFail);
  t.Method("CloseFail", &CarParkUICtrl::CloseFail);
  t.Method("OpenPause", &CarParkUICtrl::OpenPause);
  t.Method("ClosePause", &CarParkUICtrl::ClosePause);
  t.Method("OpenPreview", &CarParkUICtrl::OpenPreview);
  t.Method("ClosePreview", &CarParkUICtrl::ClosePreview);
  t.Method("FreashCtrl", &CarParkUICtrl::FreashCtrl);
  t.Method("ShowInfo", &CarParkUICtrl::ShowInfo);
  t.Method("CallLevel", &CarParkUICtrl::CallLevel);
}

void CarParkUICtrl::LevelCall(const std::string& method) {
  if (!levelLink.call)
    engine::Log::Error("No level controller for " + method);
  else if (!levelLink.call(method))
    engine::Log::Error("The level controller has no " + method);
}

ModeDataDataKeys CarParkUICtrl::nowMode() const { return ModeInfo::GetSington()->nowModeType(); }

ModeInGameUI* CarParkUICtrl::GetModeUI(ModeDataDataKeys modeType) const {
  // The first row for the mode decides: if its display is missing, null is returned and later rows
  // for the same mode are not tried.
  for (const auto& row : modeInGameUIs)
    if (row.modeType == modeType) {
      if (!row.modeUI) engine::Log::Error("The in-game display of " + engine::EnumName(modeType) + " is missing", name());
      return row.modeUI.Get();
    }
  engine::Log::Error("No in-game display for the mode " + engine::EnumName(modeType), name());
  return nullptr;
}

ModeInGameUI* CarParkUICtrl::Route(const char* operation) {
  ModeInGameUI* ui = GetNowModeUI();
  if (ui) engine::Log::Info(std::string("HUD ") + operation + ": " + ui->GetType().Name());
  return ui;
}

void CarParkUICtrl::Start() {
  // Only the current mode's display is on screen: the others' clocks and counters would lie over it.
  const ModeInGameUI* current = GetNowModeUI();
  // Compares displays, not modes, so one that serves several rows stays on when it is the current
  // one. With no current display, all of them are hidden.
  for (const auto& row : modeInGameUIs)
    if (ModeInGameUI* ui = row.modeUI.Get(); ui && ui != current) ToggleOjectActive(ui->gameObject(), false);
  FreashCtrl();
}

void CarParkUICtrl::OpenPause() {
  if (auto* ui = Route("OpenPause")) ui->OpenPause();
}

void CarParkUICtrl::ClosePause() {
  FreashCtrl();
  if (auto* ui = Route("ClosePause")) ui->ClosePause();
}

void CarParkUICtrl::OpenFail() {
  // Repeated failures open the panel once; CloseFail must run before it can open again.
  if (isShowFail) return;
  // Does not go through Route, because the log line here gives the reason: state 0 is a time-out,
  // and any other value is logged as a crash.
  if (auto* ui = GetNowModeUI()) {
    engine::Log::Info(std::string("Fail panel: ") + (LevelFailState() == 0 ? "TimeOut" : "Crashed"));
    ui->OpenFail();
  }
  isShowFail = true;
}

void CarParkUICtrl::CloseFail() {
  isShowFail = false;
  if (auto* ui = Route("CloseFail")) ui->CloseFail();
}

void CarParkUICtrl::OpenWin() {
  if (auto* ui = Route("OpenWin")) ui->OpenWin();
}

void CarParkUICtrl::CloseWin() {
  if (auto* ui = Route("CloseWin")) ui->CloseWin();
}

void CarParkUICtrl::OpenPreview() {
  LevelCall("BlackPanelChangeOver");
  // Time stops before the display is looked up, so it stands still even when the mode has none,
  // until ClosePreview.
  TimeManager::scale(0);
  ModeInGameUI* ui = Route("OpenPreview");
  if (!ui) return;
  if (auto career = LevelCareer()) {
    // The rows are filled before the panel opens, so it does not appear with the numbers of an
    // earlier level.
    const auto& rows = ui->previewInfoDetail;
    ResultInfoDetail::ShowInfo(rows, ResultInfoDetailType::MissionCount, std::to_string(career->waveCount()));
    ResultInfoDetail::ShowInfo(rows, ResultInfoDetailType::TotalReward, std::to_string(career->money()));
    ResultInfoDetail::ShowInfo(rows, ResultInfoDetailType::MissionName, career->showName());
    ResultInfoDetail::SetIcon(rows, ResultInfoDetailType::MissionName, career->icon());
  } else {
    engine::Log::Error("No career record for the level preview", name());
  }
  ui->OpenPreview();
}

void CarParkUICtrl::ClosePreview() {
  // Sets the normal speed, not the one that was in force before the preview, and does so even when
  // there is no display to close.
  TimeManager::scale(1);
  if (auto* ui = Route("ClosePreview")) ui->ClosePreview();
}

// Observers find this notification by its exact string, so the spelling must match on both sides.
void CarParkUICtrl::FreashCtrl() { NotificationCenter::DefaultCenter()->PostNotification(this, "FreashCtrl"); }

void CarParkUICtrl::ShowInfo(const std::string& info) {
  // The text is set before the tween starts, so the line does not come in with its old words.
  if (infoText) infoText->text = info;
  UITween::ShowTween("ShowInfo", true);
}

void CarParkUICtrl::ShowMissionInfo(const std::string& info, bool issuccess) {
  if (missionInfoUI)
    missionInfoUI->ShowInfo(info, issuccess);
  else
    engine::Log::Error("No mission bar for \"" + info + "\"", name());
}

std::string CarParkUICtrl::GetTimeString(float mtime) {
  const int minutes = static_cast<int>(mtime / 60);
  // What is left after the whole minutes: 125.7 gives 2 minutes and 5.7 seconds, cut to "02:05".
  // An hour runs on in the minutes, so 3725 reads "62:05".
  const int seconds = static_cast<int>(mtime - 60.0f * static_cast<float>(minutes));
  // Two ints of at most 11 characters each, the colon and the closing zero need 24 bytes, so the
  // text always fits.
  char buffer[32];
  // Truncation towards zero: a moment below zero reads 00:00, not -1.
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", minutes, seconds);
  return buffer;
}

// Shows the forklift video for any camera view that is named and not listed in
// forkliftHideVideoViews. An empty name hides it, and so does a listed one, such as the default
// "FristCamera". Names must match exactly.
void CarParkUICtrl::CheckShowForkliftVideo(const std::string& cameraView) {
  const bool listed = std::find(forkliftHideVideoViews.begin(), forkliftHideVideoViews.end(), cameraView) !=
                      forkliftHideVideoViews.end();
  if (!forkliftVideoRoot) return;
  UITween::ToggleToState(std::vector<engine::Ref<UITween>>{forkliftVideoRoot}, !cameraView.empty() && !listed,
                         false, false);
}
