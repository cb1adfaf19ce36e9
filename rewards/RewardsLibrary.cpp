#include "rewards/RewardsLibrary.h"

#include <mutex>

#include "core/hub/CoreHubLibrary.h"
#include "core/hub/IAchievementCounters.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "missions/MissionsLibrary.h"
#include "rewards/AchievementManager.h"
#include "rewards/DailyBonusControl.h"
#include "rewards/DailyLotteryReward.h"
#include "rewards/achievements/AchievementItem.h"
#include "rewards/achievements/AchievementPanel.h"
#include "rewards/daily/CoinItem.h"
#include "rewards/daily/DailyBonusExample.h"
#include "rewards/daily/DayBonusData.h"
#include "rewards/daily/DayLayoutMove.h"
#include "rewards/daily/GainCoin.h"
#include "rewards/daily/OneDayItem.h"
#include "rewards/gift/DialogPanel_FlyReward.h"
#include "rewards/gift/FlyFollowSpline.h"
#include "rewards/gift/FlyRewardControl.h"
#include "rewards/gift/FlyRewards.h"
#include "rewards/gift/FlyRewardsDemo.h"
#include "rewards/lottery/LotteryAxisMoveControl.h"
#include "rewards/lottery/LotteryAxisMoveElement.h"
#include "rewards/lottery/LotteryBaseControl.h"
#include "rewards/lottery/LotteryBaseElement.h"
#include "rewards/lottery/LotteryFrameMoveControl.h"
#include "rewards/lottery/LotteryFrameMoveElement.h"
#include "rewards/lottery/LotteryItemClaimDialog.h"
#include "rewards/lottery/LotteryReward.h"
#include "rewards/lottery/LotteryWheelControl.h"
#include "rewards/lottery/LotteryWheelElement.h"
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
    engine::RegisterType<AchievementItem>();
    engine::RegisterType<DialogPanel_FlyReward>();
    engine::RegisterType<FlyFollowSpline>();
    engine::RegisterType<FlyRewardControl>();
    engine::RegisterType<FlyRewards>();
    engine::RegisterType<FlyRewardsDemo>();
    engine::RegisterType<AchievementPanel>();
    engine::RegisterType<LotteryBaseElement>();
    engine::RegisterType<LotteryBaseControl>();
    engine::RegisterType<LotteryWheelElement>();
    engine::RegisterType<LotteryWheelControl>();
    engine::RegisterType<LotteryFrameMoveElement>();
    engine::RegisterType<LotteryFrameMoveControl>();
    engine::RegisterType<LotteryAxisMoveElement>();
    engine::RegisterType<LotteryAxisMoveControl>();
    engine::RegisterType<LotteryReward>();
    engine::RegisterType<DailyLotteryReward>();
    engine::RegisterType<DailyBonusControl>();
    engine::RegisterType<OneDayItem>();
    engine::RegisterType<CoinItem>();
    engine::RegisterType<GainCoin>();
    engine::RegisterType<DailyBonusExample>();
    engine::RegisterType<DayBonusData>();
    engine::RegisterType<DayLayoutMove>();
    engine::Runtime::AddStaticReset([] { DailyBonusControl::ResetStatics(); });
    static Counters counters;
    IAchievementCounters::Register(&counters);
    UpperLinks::Get().hasGotAdsReward = [] { return DailyBonusControl::HasGotAdsReward(); };
    UpperLinks::Get().isLotteryAvailable = [] { return DailyLotteryReward::IsLotteryAvailable(); };
    UpperLinks::Get().subscribeDailyReward = [](std::function<void()> listener) {
      return DailyBonusControl::SubscribeGetReward(std::move(listener));
    };
    UpperLinks::Get().unsubscribeDailyReward = [](int id) { DailyBonusControl::UnsubscribeGetReward(id); };
  });
}
