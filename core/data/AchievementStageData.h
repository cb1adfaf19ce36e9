#pragma once

#include "core/data/DataRecord.h"

#include <string>

// One stage of an achievement: target, reward and whether it was collected.
class AchievementStageData final : public DataRecord {
  WORKSITE_DATA_RECORD(AchievementStageData)

  WORKSITE_DATA_FIELD(bool, haveGet)
  // Collected stages of the achievement, written on its current stage.
  WORKSITE_DATA_FIELD(int, stageNumber)
  WORKSITE_DATA_FIELD(int, reward)
  WORKSITE_DATA_FIELD(float, totalValue)
  WORKSITE_DATA_FIELD(std::string, achievementStageName)
  WORKSITE_DATA_FIELD(std::string, achievementDescribe)
};
