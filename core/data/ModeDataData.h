#pragma once

#include "core/data/CarData.h"
#include "core/data/DataRecord.h"
#include "core/data/LevelDataData.h"
#include "core/data/UnLockItemData.h"

#include <memory>
#include <string>
#include <vector>

// A game mode's record, keyed by the mode's ModeDataDataKeys member name.
class ModeDataData final : public DataRecord {
  WORKSITE_DATA_RECORD(ModeDataData)

  WORKSITE_DATA_FIELD(bool, isunlock)
  WORKSITE_DATA_FIELD(int, nowlevel)
  // Gold price of unlocking the mode.
  WORKSITE_DATA_FIELD(int, money)
  // The prefix of the mode's level keys: modeName + "_Level" + number.
  WORKSITE_DATA_FIELD(std::string, modeName)
  WORKSITE_DATA_FIELD(std::string, modeName_Show)
  WORKSITE_DATA_FIELD(std::string, icon)
  WORKSITE_DATA_FIELD(std::string, info)
  WORKSITE_DATA_FIELD(std::shared_ptr<UnLockItemData>, unLockItem)
  WORKSITE_DATA_FIELD(std::shared_ptr<CarData>, nowCar)
  WORKSITE_DATA_FIELD(std::shared_ptr<LevelDataData>, nowLevelData)
  WORKSITE_DATA_LIST(std::vector<std::shared_ptr<CarData>>, Car_list)
};
