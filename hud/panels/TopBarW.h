#pragma once
// The garage's top bar: the daily and settings buttons toggle their panel on the widget stack (a first click opens
// it and marks the button chosen, a second closes it), the cash button opens the shop tab of the shops composite.
// The first top bar of a scene is `instance`; a not-enough-cash question sends "GoShop" to its object.
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "ui/widget/ThreeStateButton.h"
#include "ui/widget/Widget.h"
#include "ui/widget/WidgetName.h"

class TopBarW : public Widget {
  ENGINE_TYPE(TopBarW, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<ThreeStateButton> settingButton;
  engine::Ref<ThreeStateButton> dailyButton;
  engine::Ref<engine::Button> cashButton;

  // The scene's top bar; none once it is destroyed.
  static TopBarW* Instance();
  static void ForgetInstance() { instance = nullptr; }

  void Start() override;
  void OnDestroy() override;

  void SetAllUnchoosed();
  void FreshDailyLightState();
  void FreshRedPointSymbol();
  void OnDailyClick();
  void OnSettingClick();
  void OnCashClick();
  void OnShopClick() { OnCashClick(); }
  void GoShop();
  void OnBack();
  void WidgetDialogButtonClick(ThreeStateButton* dialogButton, WidgetName id, const std::string& tweenName);
  void ChechTweenOverButtonState();

 protected:
  // Replaces the widget's own: the own tween is fetched on first use.
  void OnCreate() override;

 private:
  static inline engine::Ref<TopBarW> instance;
  int dailyHook = 0, settingHook = 0, cashHook = 0, rewardHook = 0;
};
