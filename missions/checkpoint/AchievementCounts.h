#pragma once
// The checkpoint modes' achievement counts (rings and stars passed in this level).
struct AchievementCounts {
  enum Counter { PlaneRing, PlaneStar, SmallCarRing };
  static void Add(Counter) {}
};
