// The daily offers' state: the first entry of a day, and whether a lottery spin is on offer.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "rewards/DailyBonusControl.h"
#include "rewards/DailyLotteryReward.h"
#include "ui/widget/ThreeStateButton.h"

namespace {

using DailyOffers = engine::testing::RuntimeFixture;

TEST_F(DailyOffers, TheFirstEntryOfADayAnswersOnceAndRecordsTheDay) {
  EXPECT_TRUE(DailyBonusControl::TodayIsFirstEnterGame());
  EXPECT_EQ(engine::Preferences::GetInt("IsFirstEnter_TodayData"), DailyBonusControl::TodayDay());
  EXPECT_FALSE(DailyBonusControl::TodayIsFirstEnterGame());
  engine::Preferences::SetInt("IsFirstEnter_TodayData", DailyBonusControl::TodayDay() % 366 + 1);  // another day
  EXPECT_TRUE(DailyBonusControl::TodayIsFirstEnterGame());
}

TEST_F(DailyOffers, TheFreeSpinIsOnOfferUntilItIsFirstUsed) {
  EXPECT_TRUE(DailyLotteryReward::IsLotteryAvailable()) << "a fresh install";
  engine::Preferences::SetInt("UsedNormalLottery_Day", DailyBonusControl::TodayDay() % 366 + 1);
  EXPECT_FALSE(DailyLotteryReward::HasUsedNormalLottery());
  EXPECT_TRUE(DailyLotteryReward::HasUsedFirstDayLottery());
  EXPECT_FALSE(DailyLotteryReward::IsLotteryAvailable()) << "no advert ready";
  DailyLotteryReward::HasUsedNormalLottery(true);
  EXPECT_TRUE(DailyLotteryReward::HasUsedNormalLottery());
}

// The menus' red points ask the rewards: the daily one goes out once today's advert reward is taken, the lottery
// one is lit while a spin is on offer (here: until the free spin is first used, no advert being ready).
TEST_F(DailyOffers, TheRedPointsFollowTheOffers) {
  auto* daily = engine::GameObject::Create("Daily")->AddComponent<ThreeStateButton>();
  daily->specialRedPointType = ThreeStateButton::RedPointType::DailyBouns;
  auto* spin = engine::GameObject::Create("Spin")->AddComponent<ThreeStateButton>();
  spin->specialRedPointType = ThreeStateButton::RedPointType::DailyLottery;
  Step();
  EXPECT_TRUE(daily->isRedPointOn);
  EXPECT_TRUE(spin->isRedPointOn) << "the free spin was never used";
  engine::Preferences::SetInt("HasGotReward", 1);
  Step();
  EXPECT_TRUE(daily->isRedPointOn) << "the advert reward is still to take";
  engine::Preferences::SetInt("HasGotADsReward", 1);
  DailyLotteryReward::HasUsedNormalLottery(true);
  Step();
  EXPECT_FALSE(daily->isRedPointOn);
  EXPECT_FALSE(spin->isRedPointOn);
}

}  // namespace
