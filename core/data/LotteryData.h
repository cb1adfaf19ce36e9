#pragma once

#include "core/data/DataRecord.h"
#include "core/data/UnLockItemData.h"

#include <memory>
#include <string>

// A lottery prize: its place on the wheel, its weight and what it grants.
class LotteryData final : public DataRecord {
  WORKSITE_DATA_RECORD(LotteryData)

  // Place on the wheel; a negative place keeps the prize off it.
  WORKSITE_DATA_FIELD(int, lotteryListOrder)
  WORKSITE_DATA_FIELD(float, probability)
  WORKSITE_DATA_FIELD(std::string, showName)
  WORKSITE_DATA_FIELD(std::string, icon)
  WORKSITE_DATA_FIELD(std::string, backupUnlockItemKey)
  WORKSITE_DATA_FIELD(std::string, info)
  WORKSITE_DATA_FIELD(std::shared_ptr<UnLockItemData>, unLockItem)
};
