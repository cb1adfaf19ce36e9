#pragma once
// The checkpoint modes' achievement counts (rings and stars passed in this level), kept by the rewards library.
#include "core/hub/IAchievementCounters.h"

struct AchievementCounts {
  enum Counter { PlaneRing, PlaneStar, SmallCarRing };
  static void Add(Counter counter) {
    AchievementLevelCounters* counters = IAchievementCounters::Level();
    if (!counters) return;
    switch (counter) {
      case PlaneRing: counters->planeModeCheckPointNumber += 1; break;
      case PlaneStar: counters->planeModeStarNumber += 1; break;
      case SmallCarRing: counters->SmallCarModeCheckpointNumber += 1; break;
    }
  }
};
