/*
 * Re-reads the conditions of the settings and achievement points on a countdown rather than every
 * frame. Update lowers freshLeftTime and reloads it from freshInterval when it runs out;
 * FreshCheckState restarts the countdown, by notification or after the first settings click.
 */
#include "hud/panels/TopButtonsRedPointCheck.h"

#include "core/hub/IAchievementCounters.h"
#include "core/hub/NotificationCenter.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Time.h"

void TopButtonsRedPointCheck::Reflect(engine::TypeInfo& t) {
  t.Field("settingButton", &TopButtonsRedPointCheck::settingButton)
      .Field("dailyButton", &TopButtonsRedPointCheck::dailyButton)
      .Field("achievementButton", &TopButtonsRedPointCheck::achievementButton)
      .Field("freshInterval", &TopButtonsRedPointCheck::freshInterval);
  t.Method("FreshCheckState", &TopButtonsRedPointCheck::FreshCheckState)
      .Method("OnSettingClick", &TopButtonsRedPointCheck::OnSettingClick);
}

void TopButtonsRedPointCheck::Start() {
  freshLeftTime = freshInterval;
  NotificationCenter::DefaultCenter()->AddObserver(this, "FreshCheckState");
}

void TopButtonsRedPointCheck::Update() {
  // Only a negative freshInterval stops the refresh here. An ordinary overshoot, such as 0.01 -
  // 0.03 = -0.02, is reloaded within the same call and never reaches this test.
  if (freshLeftTime < 0) return;
  freshLeftTime -= engine::Time::deltaTime();
  if (freshLeftTime > 0) return;
  freshLeftTime = freshInterval;
  // The daily button's point is the top bar's; the other two light while their predicate holds.
  if (settingButton) settingButton->SetLight(CheckSetting());
  if (achievementButton) achievementButton->SetLight(CheckAchievement());
}

void TopButtonsRedPointCheck::OnSettingClick() {
  // Later clicks neither write the flag again nor restart the countdown.
  if (engine::Preferences::GetInt(kHaveClickSetting, 0) != 0) return;
  engine::Preferences::SetInt(kHaveClickSetting, 1);
  FreshCheckState();
}

bool TopButtonsRedPointCheck::CheckSetting() { return engine::Preferences::GetInt(kHaveClickSetting, 0) == 0; }

bool TopButtonsRedPointCheck::CheckDailySign() { return engine::Preferences::GetInt("HasGotADsReward", 0) == 0; }

bool TopButtonsRedPointCheck::CheckAchievement() {
  IAchievementCounters* counters = IAchievementCounters::Registered();
  // With no counters registered the point stays dark.
  return counters && counters->HaveNotGet();
}
