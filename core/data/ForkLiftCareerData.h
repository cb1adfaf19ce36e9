#pragma once

#include "core/data/DataRecord.h"

#include <string>

// A forklift career level's record: its waves, its money and its progress.
class ForkLiftCareerData final : public DataRecord {
  WORKSITE_DATA_RECORD(ForkLiftCareerData)

  WORKSITE_DATA_FIELD(bool, isunlock)
  WORKSITE_DATA_FIELD(bool, isCompleted)
  WORKSITE_DATA_FIELD(int, waveCount)
  WORKSITE_DATA_FIELD(int, money)
  WORKSITE_DATA_FIELD(std::string, showName)
  WORKSITE_DATA_FIELD(std::string, icon)
};
