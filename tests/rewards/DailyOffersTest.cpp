// The daily offers' state: the first entry of a day, and whether a lottery spin is on offer.
#include <gtest/gtest.h>

#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "rewards/DailyBonusControl.h"
#include "rewards/DailyLotteryReward.h"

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

}  // namespace
