#pragma once

#include "core/data/DataRecord.h"

#include <string>
#include <vector>

// An achievement: its progress and its stages ("AchievementStage" item keys).
class AchievementData final : public DataRecord {
  WORKSITE_DATA_RECORD(AchievementData)

  WORKSITE_DATA_FIELD(float, nowValue)
  WORKSITE_DATA_FIELD(std::string, nowStage)
  WORKSITE_DATA_FIELD(std::string, icon)
  WORKSITE_DATA_LIST(std::vector<std::string>, stage_list)
};
