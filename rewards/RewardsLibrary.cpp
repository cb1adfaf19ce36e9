/*
 * Registers AchievementManager and LotteryItemClaimDialog, then connects the lower layers to the
 * rewards: the hub reaches the achievement manager through Counters, and the menus' links query
 * the daily bonus and the lottery through two callbacks. All of it runs once, under one flag.
 */
#include "rewards/RewardsLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "core/hub/IAchievementCounters.h"
#include "engine/object/TypeInfo.h"
#include "missions/MissionsLibrary.h"
#include "rewards/AchievementManager.h"
#include "rewards/DailyBonusControl.h"
#include "rewards/DailyLotteryReward.h"
#include "rewards/lottery/LotteryItemClaimDialog.h"
#include "ui/widget/UpperLinks.h"

namespace {
// The hub's coin credits and what the levels count reach the scene's achievement manager.
class Counters : public IAchievementCounters {
 public:
  void StoreValue_SpendCashNumber(int addNumber) override {
    AchievementManager::GetSington()->StoreValue_SpendCashNumber(addNumber);
  }
  AchievementLevelCounters& LevelCounters() override { return *AchievementManager::GetSington(); }
};
}  // namespace

void RegisterRewardsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreHubLibrary();
    RegisterMissionsLibrary();
    engine::RegisterType<AchievementManager>();
    engine::RegisterType<LotteryItemClaimDialog>();
    // Static because the hub is handed its address, which must stay valid after this lambda
    // returns.
    static Counters counters;
    IAchievementCounters::Register(&counters);
    UpperLinks::Get().hasGotAdsReward = [] { return DailyBonusControl::HasGotAdsReward(); };
    UpperLinks::Get().isLotteryAvailable = [] { return DailyLotteryReward::IsLotteryAvailable(); };
  });
}
