/*
 * Plays queued messages one at a time on a sliding bar. ShowInfo queues and calls Show, which
 * fills the bar, slides it in and schedules HideBar; when the slide out ends, HideOver calls Show
 * for the next message. isCanUse is the gate: it is false from the moment a message is taken until
 * its bar is hidden again.
 */
#include "hud/ingame/MissionInfoUI.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"

void MissionInfoData::Reflect(engine::TypeInfo& t) {
  t.Field("isSuccess", &MissionInfoData::isSuccess);
  t.Field("info", &MissionInfoData::info);
}

void MissionInfoUI::Reflect(engine::TypeInfo& t) {
  t.Field("keepTime", &MissionInfoUI::keepTime);
  t.Field("showPosition", &MissionInfoUI::showPosition);
  t.Field("hidePosition", &MissionInfoUI::hidePosition);
  t.Field("SuccessImage", &MissionInfoUI::SuccessImage);
  t.Field("FailImage", &MissionInfoUI::FailImage);
  t.Field("infoText", &MissionInfoUI::infoText);
  t.Method("HideBar", &MissionInfoUI::HideBar);
  t.Method("SetShowPosition", &MissionInfoUI::SetShowPosition);
  t.Method("SetHidePosition", &MissionInfoUI::SetHidePosition);
}

engine::RectTransform* MissionInfoUI::Rect() { return gameObject()->GetComponent<engine::RectTransform>(); }

void MissionInfoUI::Awake() {
  if (auto* r = Rect()) r->SetAnchoredPosition(hidePosition);
}

void MissionInfoUI::ShowInfo(const std::string& info, bool isSuccess) {
  infoList.push_back({isSuccess, info});
  Show();
}

void MissionInfoUI::Show() {
  // A message arriving while another is on screen just stays queued; HideOver picks it up.
  if (!isCanUse || infoList.empty()) return;
  const MissionInfoData message = infoList.front();
  if (infoText) infoText->text = message.info;
  if (FailImage) FailImage->SetEnabled(!message.isSuccess);
  if (SuccessImage) SuccessImage->SetEnabled(message.isSuccess);
  // The width grows with the text's byte count: 20 bytes give 20 * 6.5 + 50 = 180.
  if (auto* r = Rect()) r->SetSizeDelta({static_cast<float>(message.info.size()) * 6.5f + 50.0f, 32.5f});
  MoveTo(showPosition, false);
  // The wait starts together with the half-second slide in, so the default 2 leaves the bar at
  // rest for about 1.5 seconds.
  Invoke("HideBar", keepTime);
  infoList.erase(infoList.begin());
  isCanUse = false;
}

void MissionInfoUI::HideBar() { MoveTo(hidePosition, true); }

void MissionInfoUI::HideOver() {
  isCanUse = true;
  Show();
}

void MissionInfoUI::MoveTo(engine::Vector2 target, bool thenHideOver) {
  engine::RectTransform* r = Rect();
  if (!r) {
    // With nothing to slide, the end is reported at once; otherwise isCanUse would stay false and
    // the queue would stop.
    if (thenHideOver) HideOver();
    return;
  }
  engine::Ref<engine::RectTransform> rect(r);
  auto tween = engine::Tween::To<engine::Vector2>(
      r, [rect] { return rect ? rect->anchoredPosition() : engine::Vector2{}; },
      [rect](engine::Vector2 v) {
        if (rect) rect->SetAnchoredPosition(v);
      },
      target, 0.5f);
  if (thenHideOver)
    tween->OnComplete([self = engine::Ref<MissionInfoUI>(this)] {
      if (self) self->HideOver();
    });
}

void MissionInfoUI::SetShowPosition() {
  // Records where the bar stands now as its shown place; SetHidePosition does the same for the
  // hidden one.
  if (auto* r = Rect()) showPosition = r->anchoredPosition();
}

void MissionInfoUI::SetHidePosition() {
  if (auto* r = Rect()) hidePosition = r->anchoredPosition();
}
