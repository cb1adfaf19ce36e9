#include "rewards/DailyLotteryReward.h"

#include "core/hub/IAdvertFacade.h"
#include "engine/runtime/Preferences.h"
#include "rewards/DailyBonusControl.h"

namespace {
constexpr const char* kDay = "UsedNormalLottery_Day";
}

bool DailyLotteryReward::HasUsedNormalLottery() {
  return engine::Preferences::GetInt(kDay, -1) == DailyBonusControl::TodayDay();
}

void DailyLotteryReward::HasUsedNormalLottery(bool used) {
  engine::Preferences::SetInt(kDay, used ? DailyBonusControl::TodayDay() : -1);
}

bool DailyLotteryReward::HasUsedFirstDayLottery() { return engine::Preferences::GetInt(kDay, -1) != -1; }

bool DailyLotteryReward::IsLotteryAvailable() { return IAdvertFacade::RewardAdReady() || !HasUsedFirstDayLottery(); }
