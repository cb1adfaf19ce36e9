#pragma once
// The daily login bonus's state as the menus ask it, from its preference keys; days are the local day of the year.
class DailyBonusControl {
 public:
  static int TodayDay();
  static bool HasGotNomalReward();
  static bool HasGotAdsReward();
  // True on the first call of a day, which records the day; false on every later call that day.
  static bool TodayIsFirstEnterGame();
};
