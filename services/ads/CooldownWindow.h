#pragma once
// The watch window the cool-down buttons keep in the preference store: prefix + "CanWatch" (1 while videos may be
// watched, 0 during the cool-down), prefix + "LastReTime" (when the cool-down ends, as invariant decimal text on
// the local clock, Device::LocalSeconds) and prefix + "CanWatchTimes" (rewards since the last cool-down).
#include <string>

struct CooldownWindow {
  std::string prefix;
  float waitTime = 600;

  bool CanWatch() const;
  void SetCanWatch(bool value) const;
  int Times() const;
  void SetTimes(int value) const;
  // The stored end of the cool-down. An end that is no number ends the cool-down (with a warning); one later than
  // now + waitTime (a clock set back) is clamped to that and stored again.
  double LastReTime(double now) const;
  void SetLastReTime(double value) const;
  // After a reward at `now`: the end moves to now + waitTime, the count grows, and at `watchTimes` rewards the
  // cool-down starts. Returns whether it waits now.
  bool Reward(double now, int watchTimes) const;

  static double Now();
};
