/*
 * Shows one panel at a time: the button handlers go through ShowPanel, which moves the chosen
 * mark, hides the panel held in nowShowPanel and records the new one, and OnPanelBack undoes this.
 * Start hooks the buttons and hides the panels before anything may open one. The shop has no
 * three-state button, so its three entry buttons share one panel and differ only in the tab they
 * pick afterwards.
 */
#include "hud/panels/TopPanel.h"

#include "core/data/DataStoreExtensions.h"
#include "core/data/LevelDataData.h"
#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/runtime/Preferences.h"
#include "hud/panels/ModeScelectSceneNowPanel.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"

void TopPanel::Reflect(engine::TypeInfo& t) {
  t.Field("settingButton", &TopPanel::settingButton)
      .Field("dailyButton", &TopPanel::dailyButton)
      .Field("achievementButton", &TopPanel::achievementButton)
      .Field("cashButton", &TopPanel::cashButton)
      .Field("diamondButton", &TopPanel::diamondButton)
      .Field("tokenKeyButton", &TopPanel::tokenKeyButton)
      .Field("shopPanel", &TopPanel::shopPanel)
      .Field("dailyPanel", &TopPanel::dailyPanel)
      .Field("settingPanel", &TopPanel::settingPanel)
      .Field("achievementPanel", &TopPanel::achievementPanel);
  t.Method("OnPanelBack", &TopPanel::OnPanelBack)
      .Method("OnDailyClick", &TopPanel::OnDailyClick)
      .Method("OnAchievementClick", &TopPanel::OnAchievementClick)
      .Method("OnSettingClick", &TopPanel::OnSettingClick)
      .Method("OnCashClick", &TopPanel::OnCashClick)
      .Method("OnDaimondClick", &TopPanel::OnDaimondClick)
      .Method("OnTokenKeyClick", &TopPanel::OnTokenKeyClick);
}

void TopPanel::HideMainBackButton(bool hide) {
  if (hide)
    UITween::HideTween("MainBack", true);
  else
    UITween::ShowTween("MainBack", true);
}

void TopPanel::Tweens(engine::Component* panel, bool show) {
  // A missing panel, or one without a UITween, is passed over, so callers need not check their
  // references.
  if (!panel) return;
  if (auto* tween = panel->GetComponent<UITween>()) {
    if (show)
      tween->ShowAllThisName();
    else
      tween->HideAllThisName();
  }
}

void TopPanel::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, "OnPanelBack");
  engine::Ref<TopPanel> self(this);
  auto hook = [self](engine::Button* button, void (TopPanel::*handler)()) {
    // An unassigned button is skipped. The listener holds a Ref, so a click that comes after this
    // object is gone does nothing.
    if (button)
      button->onClick.AddListener([self, handler] {
        if (self) (self.Get()->*handler)();
      });
  };
  hook(settingButton ? settingButton->_button.Get() : nullptr, &TopPanel::OnSettingClick);
  hook(dailyButton ? dailyButton->_button.Get() : nullptr, &TopPanel::OnDailyClick);
  hook(achievementButton ? achievementButton->_button.Get() : nullptr, &TopPanel::OnAchievementClick);
  hook(cashButton.Get(), &TopPanel::OnCashClick);
  hook(diamondButton.Get(), &TopPanel::OnDaimondClick);
  hook(tokenKeyButton.Get(), &TopPanel::OnTokenKeyClick);
  // Hiding comes before the two calls below, since either may open a panel that this loop would
  // hide again. The casts give the braced list a single element type.
  for (engine::Component* p : {static_cast<engine::Component*>(settingPanel.Get()),
                               static_cast<engine::Component*>(shopPanel.Get()), dailyPanel.Get(),
                               achievementPanel.Get()})
    Tweens(p, false);
  SetPanelShow();
  // Runs after SetPanelShow, so when the first completed level is found the daily panel replaces a
  // shop that was just opened.
  CheckLevelIsCompleted();
}

void TopPanel::SetPanelShow() {
  if (ModeScelectSceneNowPanel::GetSington()->nowPanel == ModeScelectSceneNowPanel::NowPanel::Shop) OnCashClick();
}

void TopPanel::CheckLevelIsCompleted() {
  // The stored flag makes this a one-time step: once it is set, the buttons keep their authored
  // state and the daily panel no longer opens by itself.
  if (engine::Preferences::GetInt(kHaveShowAchievementButton, 0) != 0) return;
  auto buttonObject = [](ThreeStateButton* b) { return b ? b->gameObject() : nullptr; };
  // Both buttons are hidden up front and stay so if the loop finds no completed level.
  ToggleOjectActive(buttonObject(achievementButton.Get()), false);
  ToggleOjectActive(buttonObject(dailyButton.Get()), false);
  for (const auto& level : DataStoreExtensions::GetDataList<LevelDataData>()) {
    if (!level || !level->isCompleted()) continue;
    engine::Preferences::SetInt(kHaveShowAchievementButton, 1);
    ToggleOjectActive(buttonObject(achievementButton.Get()), true);
    ToggleOjectActive(buttonObject(dailyButton.Get()), true);
    OnDailyClick();
    engine::Log::Info("CheckLevelIsCompleted");
    // The first completed level is enough; going on would open the daily panel again for each
    // further one.
    return;
  }
}

void TopPanel::SetAllTopButtonUnchoosed() {
  for (ThreeStateButton* b : {settingButton.Get(), dailyButton.Get(), achievementButton.Get()})
    if (b) b->SetChoosed(false);
}

void TopPanel::ShowPanel(engine::Component* panel, ThreeStateButton* button) {
  HideMainBackButton(true);
  SetAllTopButtonUnchoosed();
  if (button) button->SetChoosed(true);
  if (!panel) return;
  // Panels are compared by object, so reopening the current one does not hide it. Going from cash
  // to diamonds, for example, keeps the shop up and only changes its tab.
  if (nowShowPanel && nowShowPanel.Get() != panel->gameObject())
    if (auto* tween = nowShowPanel->GetComponent<UITween>()) tween->HideAllThisName();
  panel->gameObject()->SetActive(true);
  Tweens(panel, true);
  nowShowPanel = panel->gameObject();
}

void TopPanel::OnDailyClick() {
  ShowPanel(dailyPanel.Get(), dailyButton.Get());
  // The panel is held as a plain Component, so its handler is reached by name; renaming that
  // method would break this call without a compile error.
  if (dailyPanel) dailyPanel->CallMethod("OnClickGetRewards_Delay", engine::Value(0.3f));
}

void TopPanel::OnAchievementClick() {
  // The request for fresh data goes out before the panel is shown.
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreshAchievementPanelData");
  ShowPanel(achievementPanel.Get(), achievementButton.Get());
}

void TopPanel::OnSettingClick() { ShowPanel(settingPanel.Get(), settingButton.Get()); }

// The null button means that every mark is cleared and none is set.
void TopPanel::OnShopClick() { ShowPanel(shopPanel.Get(), nullptr); }

void TopPanel::OnCashClick() {
  OnShopClick();
  // The shop is shown first, then its tab is chosen; the diamond and token handlers keep the same
  // order.
  if (shopPanel) shopPanel->OnCashButtonClick();
}

void TopPanel::OnDaimondClick() {
  OnShopClick();
  if (shopPanel) shopPanel->OnDiamondButtonClick();
}

void TopPanel::OnTokenKeyClick() {
  OnShopClick();
  if (shopPanel) shopPanel->OnTokenButtonClick();
}

void TopPanel::OnPanelBack() {
  SetAllTopButtonUnchoosed();
  if (nowShowPanel)
    if (auto* tween = nowShowPanel->GetComponent<UITween>()) tween->HideAllThisName();
  // Forgotten here, so the next ShowPanel finds no earlier panel to hide.
  nowShowPanel = nullptr;
  HideMainBackButton(false);
}
