/*
 * Turns a click into one back step, delayed by actionDelayTime and limited by clickMinInterval.
 * OnBackAction tries the cached widgets first, then the widget stack, then the scene.
 * NeedBackButton tests the same three sources, so Update can hide the button while a back step
 * would have nothing to do. Start stores the listener id that OnDestroy needs to detach the click.
 */
#include "ui/widget/MainBackButton.h"

#include "core/hub/NotificationCenter.h"
#include "core/scenes/Loading.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetManager.h"
#include "ui/widget/WidgetPopAndCacheButton.h"

void MainBackButton::Reflect(engine::TypeInfo& t) {
  t.Field("backButton", &MainBackButton::backButton)
      .Field("actionDelayTime", &MainBackButton::actionDelayTime)
      .Field("backSceneName", &MainBackButton::backSceneName)
      .Field("clickMinInterval", &MainBackButton::clickMinInterval)
      .Field("lastClickTime", &MainBackButton::lastClickTime)
      .Field("checkifNeedItem", &MainBackButton::checkifNeedItem)
      .Field("conflitItems", &MainBackButton::conflitItems);
  t.Method("OnBackClickWithDelay", &MainBackButton::OnBackClickWithDelay)
      .Method("OnBackClick", &MainBackButton::OnBackClick)
      .Method("Reset", &MainBackButton::Reset);
}

void MainBackButton::Start() {
  if (backButton) listener_ = backButton->onClick.AddListener([this] { OnBackClickWithDelay(); });
}

void MainBackButton::OnDestroy() {
  if (backButton && listener_) backButton->onClick.RemoveListener(listener_);
}

void MainBackButton::Reset() { backButton = GetComponent<engine::Button>(); }

void MainBackButton::Update() {
  if (!checkifNeedItem) return;
  const bool need = NeedBackButton(backSceneName);
  // Scaled to nothing rather than deactivated, so this component keeps running.
  transform()->SetLocalScale(need ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0});
  // These items take the opposite state: they are active exactly while the button is scaled away.
  ToggleOjectActive(conflitItems, !need);
}

bool MainBackButton::NeedBackButton(const std::string& backSceneName) {
  WidgetManager* m = WidgetManager::Instance();
  // Dead entries go first, or they would count in nowStackSize and keep the button visible.
  if (m) m->ClearNullItems();
  if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false) || (m && m->nowStackSize() > 0)) return true;
  return !backSceneName.empty();
}

void MainBackButton::OnBackClickWithDelay() {
  // The Ref lets the delayed call notice that this object was destroyed during the wait.
  engine::Ref<MainBackButton> self(this);
  engine::Tween::DelayedCall(
      actionDelayTime,
      [self] {
        if (self) self->OnBackClick();
      },
      true)
      ->SetTarget(this);
}

void MainBackButton::OnBackClick() {
  const float now = engine::Time::realtimeSinceStartup();
  // With the defaults a click at time 0 passes, since 0 - (-1) is not below 1. A refused click
  // leaves lastClickTime alone: after one accepted at 5.0, a click at 5.6 is refused and one at
  // 6.1 accepted.
  if (now - lastClickTime < clickMinInterval) {
    engine::Log::Error("Ignore Double Click");
    return;
  }
  lastClickTime = now;
  OnBackAction(this, backSceneName);
}

bool MainBackButton::OnBackAction(engine::Component* aSender, const std::string& backSceneName) {
  WidgetManager* m = WidgetManager::Instance();
  bool result = false;
  if (WidgetPopAndCacheButton::CheckPushCacheWidgets(false)) {
    WidgetPopAndCacheButton::PushCacheWidgets();
    result = true;
  } else if (!m || m->nowStackSize() == 0) {
    if (!backSceneName.empty()) {
      if (UpperLinks::GarageExists()) UpperLinks::CheckCarSurface();
      Loading::LoadScene(backSceneName, "Loading");
      result = true;
    }
  } else {
    m->Pop(true);
    result = true;
  }
  // Posted even when nothing was done and the result is false.
  if (auto* bus = NotificationCenter::DefaultCenter()) bus->PostNotification(aSender, "SetAllUnchoosed");
  return result;
}
