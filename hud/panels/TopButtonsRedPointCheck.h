#pragma once
// The red-point predicates of the top bar's settings, daily and achievement buttons, the settings button's
// first-click flag ("HaveClickSetting") and the refresh interval they are read at: at the end of each interval the
// settings button's point shows until its first click and the achievement button's while a stage waits.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "ui/widget/ThreeStateButton.h"

class TopButtonsRedPointCheck : public engine::Behaviour {
  ENGINE_TYPE(TopButtonsRedPointCheck, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static constexpr const char* kHaveClickSetting = "HaveClickSetting";

  engine::Ref<ThreeStateButton> settingButton, dailyButton, achievementButton;
  float freshInterval = 0.2f;
  float freshLeftTime = 0;

  void Start() override;
  void Update() override;
  void FreshCheckState() { freshLeftTime = freshInterval; }
  void OnSettingClick();
  static bool CheckSetting();
  static bool CheckDailySign();
  static bool CheckAchievement();
};
