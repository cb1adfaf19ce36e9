#pragma once
// The lottery's free spin as the menus ask it: used today, ever used, and whether a spin is on offer (a rewarded
// video is ready, or the free spin was never used).
class DailyLotteryReward {
 public:
  static bool HasUsedNormalLottery();
  // True records today; false records never (-1).
  static void HasUsedNormalLottery(bool used);
  static bool HasUsedFirstDayLottery();
  static bool IsLotteryAvailable();
};
