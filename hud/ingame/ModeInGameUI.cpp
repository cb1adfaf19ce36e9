/*
 * Supplies the steps that the displays of the single modes share: clock text, a periodic refresh
 * and the opening and closing of panels. Start launches the routine that calls the virtual
 * FreshTimeShow, where a mode writes its own figures. Panels are switched on before their show
 * tween plays, while the pause panel is switched off only some time after its hide tween has
 * begun. A token shared by opening and closing cancels a switch-off that has become outdated.
 */
#include "hud/ingame/ModeInGameUI.h"

#include <cstdio>

#include "core/hub/NotificationCenter.h"
#include "engine/tween/Tween.h"
#include "hud/ingame/CarParkUICtrl.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"

void ModeInGameUI::Reflect(engine::TypeInfo& t) {
  t.Field("pause", &ModeInGameUI::pause);
  t.Field("win", &ModeInGameUI::win);
  t.Field("fail", &ModeInGameUI::fail);
  t.Field("additionResultReward", &ModeInGameUI::additionResultReward);
  t.Field("previewGameObject", &ModeInGameUI::previewGameObject);
  t.Field("previewTweenList", &ModeInGameUI::previewTweenList);
  t.Field("previewInfoDetail", &ModeInGameUI::previewInfoDetail);
  t.Method("OpenPause", &ModeInGameUI::OpenPause);
  t.Method("ClosePause", &ModeInGameUI::ClosePause);
  t.Method("UpdateInfo", &ModeInGameUI::UpdateInfo);
  t.Method("FreashCtrl", &ModeInGameUI::FreashCtrl);
}

std::string ModeInGameUI::TimeText(float time) {
  if (time < 3600) return CarParkUICtrl::GetTimeString(time);
  // A time span's hour component: whole days are dropped.
  const long long total = static_cast<long long>(time);
  char buffer[32];
  // 90061 seconds are 25 hours, 1 minute and 1 second; the hour wraps at 24, so the text is
  // "01:01:01".
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", (total / 3600) % 24, (total / 60) % 60, total % 60);
  return buffer;
}

void ModeInGameUI::SetTime(engine::Text* text, float time) {
  if (text) text->text = TimeText(time);
}

void ModeInGameUI::FreashCtrl() { NotificationCenter::DefaultCenter()->PostNotification(this, "FreashCtrl"); }

void ModeInGameUI::Start() { StartCoroutine(RefreshRoutine()); }

engine::Routine ModeInGameUI::RefreshRoutine() {
  while (CarParkUICtrl::LevelRunning()) {
    FreshTimeShow();
    co_await engine::Seconds{1};
  }
  co_await engine::NextFrame{};
}

void ModeInGameUI::StandardOpenPause() {
  // A close still pending from less than a second ago must not hide the panel opened again.
  ++pauseCloseToken_;
  ToggleOjectActive(pause.Get(), true);
  UITween::ShowTween("Pause", true);
}

void ModeInGameUI::StandardClosePause() {
  UITween::HideTween("Pause", true);
  // Each opening or closing takes a new number. If a close takes 2 and a reopening 3, the delayed
  // call still holds 2, finds 3 and leaves the panel on.
  const uint64_t token = ++pauseCloseToken_;
  engine::Ref<ModeInGameUI> self(this);
  engine::Tween::DelayedCall(
      1,
      [self, token] {
        if (self && self->pauseCloseToken_ == token) ToggleOjectActive(self->pause.Get(), false);
      },
      true)
      ->SetTarget(this);
}

bool ModeInGameUI::StandardOpenFail(bool& isShowFail) {
  // The flag belongs to the calling display. The result tells that display whether to fill in its
  // failure figures, so a repeated call changes neither panel nor figures.
  if (isShowFail) return false;
  ToggleOjectActive(fail.Get(), true);
  UITween::ShowTween("Fail", true);
  isShowFail = true;
  return true;
}

void ModeInGameUI::StandardOpenWin() {
  ToggleOjectActive(win.Get(), true);
  UITween::ShowTween("win", true);
}
