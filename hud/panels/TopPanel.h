#pragma once
// The in-place form of the menu top bar: four panels of its scene (settings, shop, daily bonus, achievements) shown
// one at a time with their named tweens. While one shows, the main back button hides. The daily and achievement
// buttons appear once a first level is completed, and the daily panel then opens by itself once.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "hud/panels/ShopPanel.h"
#include "hud/panels/SoundSetting.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/Widget.h"

class TopPanel : public Widget {
  ENGINE_TYPE(TopPanel, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);
  static constexpr const char* kHaveShowAchievementButton = "HaveShowAchievementButton";

  engine::Ref<ThreeStateButton> settingButton, dailyButton, achievementButton;
  engine::Ref<engine::Button> cashButton, diamondButton, tokenKeyButton;
  engine::Ref<ShopPanel> shopPanel;
  // The daily bonus and the achievements panels (rewards); their tweens and "OnClickGetRewards_Delay" by name.
  engine::Ref<engine::Component> dailyPanel;
  engine::Ref<SoundSetting> settingPanel;
  engine::Ref<engine::Component> achievementPanel;
  engine::Ref<engine::GameObject> nowShowPanel;

  static void HideMainBackButton(bool hide);

  void Start() override;
  void SetPanelShow();
  void CheckLevelIsCompleted();
  void OnDailyClick();
  void OnAchievementClick();
  void OnSettingClick();
  void OnShopClick();
  void OnCashClick();
  void OnDaimondClick();
  void OnTokenKeyClick();
  void OnPanelBack();
  void SetAllTopButtonUnchoosed();

 private:
  void ShowPanel(engine::Component* panel, ThreeStateButton* button);
  static void Tweens(engine::Component* panel, bool show);
};
