#include "rewards/DailyBonusControl.h"

#include <chrono>

#include "engine/device/LocalDateTime.h"
#include "engine/runtime/Preferences.h"

int DailyBonusControl::TodayDay() {
  return engine::LocalDateTime::FromTimePoint(std::chrono::system_clock::now()).dayOfYear;
}

bool DailyBonusControl::HasGotNomalReward() { return engine::Preferences::GetInt("HasGotReward", 0) != 0; }

bool DailyBonusControl::HasGotAdsReward() { return engine::Preferences::GetInt("HasGotADsReward", 0) != 0; }

bool DailyBonusControl::TodayIsFirstEnterGame() {
  const int today = TodayDay();
  if (engine::Preferences::GetInt("IsFirstEnter_TodayData", 0) == today) return false;
  engine::Preferences::SetInt("IsFirstEnter_TodayData", today);
  return true;
}
