/*
 * Keeps the chosen marks of the bar's buttons in step with the widget stack. Panel clicks go
 * through WidgetDialogButtonClick, which pushes or pops and then schedules a check for a panel
 * that hid without a pop. OnCreate claims the shared instance and hooks the buttons, Start
 * subscribes to notifications and to the daily reward, and OnDestroy removes the button hooks and
 * the reward subscription.
 */
#include "hud/panels/TopBarW.h"

#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetManager.h"

namespace {

engine::Button* ButtonOf(ThreeStateButton* b) { return b ? b->_button.Get() : nullptr; }

}  // namespace

void TopBarW::Reflect(engine::TypeInfo& t) {
  t.Field("settingButton", &TopBarW::settingButton)
      .Field("dailyButton", &TopBarW::dailyButton)
      .Field("cashButton", &TopBarW::cashButton);
  t.Method("SetAllUnchoosed", &TopBarW::SetAllUnchoosed)
      .Method("FreshDailyLightState", &TopBarW::FreshDailyLightState)
      .Method("FreshRedPointSymbol", &TopBarW::FreshRedPointSymbol)
      .Method("OnDailyClick", &TopBarW::OnDailyClick)
      .Method("OnSettingClick", &TopBarW::OnSettingClick)
      .Method("OnCashClick", &TopBarW::OnCashClick)
      .Method("OnShopClick", &TopBarW::OnShopClick)
      .Method("GoShop", &TopBarW::GoShop)
      .Method("OnBack", &TopBarW::OnBack)
      .Method("ChechTweenOverButtonState", &TopBarW::ChechTweenOverButtonState);
}

// A bar that is waiting for destruction counts as absent although its reference still resolves, so
// a new bar created meanwhile can claim the place in OnCreate.
TopBarW* TopBarW::Instance() {
  TopBarW* bar = instance.Get();
  return bar && !bar->IsDestroyPending() ? bar : nullptr;
}

void TopBarW::OnCreate() {
  // A second bar only logs the conflict: the first one stays the instance, yet the newcomer still
  // hooks its own buttons below.
  if (!Instance())
    instance = this;
  else
    engine::Log::Error("Conflict TopBarW Items ", gameObject()->name());
  engine::Ref<TopBarW> self(this);
  auto hook = [self](engine::Button* button, void (TopBarW::*handler)()) {
    // 0 stands for "not hooked", and OnDestroy skips the removal for such an id.
    if (!button) return 0;
    return button->onClick.AddListener([self, handler] {
      if (self) (self.Get()->*handler)();
    });
  };
  dailyHook = hook(ButtonOf(dailyButton.Get()), &TopBarW::OnDailyClick);
  cashHook = hook(cashButton.Get(), &TopBarW::OnCashClick);
  settingHook = hook(ButtonOf(settingButton.Get()), &TopBarW::OnSettingClick);
}

void TopBarW::Start() {
  SetAllUnchoosed();
  NotificationCenter::DefaultCenter()->AddObserver(this, "SetAllUnchoosed");
  NotificationCenter::DefaultCenter()->AddObserver(this, "FreshRedPointSymbol");
  engine::Ref<TopBarW> self(this);
  rewardHook = UpperLinks::SubscribeDailyReward([self] {
    if (self) self->FreshRedPointSymbol();
  });
  FreshDailyLightState();
}

void TopBarW::OnDestroy() {
  if (engine::Button* b = ButtonOf(dailyButton.Get()); b && dailyHook) b->onClick.RemoveListener(dailyHook);
  if (engine::Button* b = cashButton.Get(); b && cashHook) b->onClick.RemoveListener(cashHook);
  if (engine::Button* b = ButtonOf(settingButton.Get()); b && settingHook) b->onClick.RemoveListener(settingHook);
  UpperLinks::UnsubscribeDailyReward(rewardHook);
  // The widget's own destruction is this object's, already under way.
}

void TopBarW::SetAllUnchoosed() {
  if (dailyButton) dailyButton->SetChoosed(false);
  if (settingButton) settingButton->SetChoosed(false);
}

void TopBarW::FreshDailyLightState() {
  // The light means the reward is still waiting, hence the negation.
  if (dailyButton) dailyButton->SetLight(!UpperLinks::HasGotAdsReward());
}

void TopBarW::FreshRedPointSymbol() {
  engine::Ref<TopBarW> self(this);
  // The reward state is read when the three seconds of real time end, not when the refresh is
  // requested.
  engine::Tween::DelayedCall(
      3.0f,
      [self] {
        if (self) self->FreshDailyLightState();
      },
      true)
      ->SetTarget(this);
}

void TopBarW::OnDailyClick() { WidgetDialogButtonClick(dailyButton.Get(), WidgetName::DailyPanel, ""); }

void TopBarW::OnSettingClick() {
  WidgetDialogButtonClick(settingButton.Get(), WidgetName::SettingPanel, "SettingButton");
}

void TopBarW::OnCashClick() {
  // The cash button is a plain button with no chosen state, so opening the shop leaves no mark on
  // the bar.
  SetAllUnchoosed();
  GoShop();
}

void TopBarW::GoShop() {
  if (WidgetManager* m = WidgetManager::Instance())
    m->Push(WidgetName::CompositeShops, WidgetName::ShopPanle, true, true, false, false, true);
}

void TopBarW::OnBack() {
  SetAllUnchoosed();
  WidgetManager* m = WidgetManager::Instance();
  if (m && m->nowStackSize() > 0) m->Pop(true);
}

// The button's chosen mark decides the direction: unmarked opens the panel, marked goes back.
// Without a widget manager nothing happens and the marks stay as they are.
void TopBarW::WidgetDialogButtonClick(ThreeStateButton* dialogButton, WidgetName id, const std::string& tweenName) {
  WidgetManager* m = WidgetManager::Instance();
  if (!m) return;
  // With no button there is no mark to toggle, so such a call can only open the panel.
  if (!dialogButton) {
    m->Push(id, true, false, false, false, true);
    return;
  }
  if (dialogButton->choosed) {
    OnBack();
    if (!tweenName.empty()) UITween::HideTween(tweenName, true);
  } else {
    m->Push(id, true, true, false, false, true);
    // All marks are cleared before this one is set; the other order would erase it. With settings
    // chosen, a daily click leaves only daily chosen.
    SetAllUnchoosed();
    dialogButton->SetChoosed(true);
    if (!tweenName.empty()) UITween::ShowTween(tweenName, true);
  }
  // Both branches end here. The check is delayed because it judges the panel by whether its object
  // is still active, and a hide tween needs time to finish.
  Invoke("ChechTweenOverButtonState", 0.6f);
}

void TopBarW::ChechTweenOverButtonState() {
  WidgetManager* m = WidgetManager::Instance();
  if (!m) return;
  Widget* top = m->GetTopWidget();
  // An empty stack or a top widget that is still active needs no correction.
  if (!top || top->gameObject()->activeSelf()) return;
  // Its hide animation ran to the end without a pop.
  m->SetPopOver(top->m_id);
  SetAllUnchoosed();
}
