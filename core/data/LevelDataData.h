#pragma once

#include "core/data/DataRecord.h"
#include "core/data/UnLockItemData.h"

#include <memory>
#include <string>
#include <vector>

// A level's record (also one per career wave): time, star thresholds, rewards, progress.
class LevelDataData final : public DataRecord {
  WORKSITE_DATA_RECORD(LevelDataData)

  WORKSITE_DATA_FIELD(bool, isunlock)
  WORKSITE_DATA_FIELD(bool, hadRewarded)
  WORKSITE_DATA_FIELD(bool, isCompleted)
  WORKSITE_DATA_FIELD(int, levelNumber)
  WORKSITE_DATA_FIELD(int, unlockMoney)
  WORKSITE_DATA_FIELD(int, nowStars)
  WORKSITE_DATA_FIELD(int, money)
  WORKSITE_DATA_FIELD(float, exmoney)
  // 0: one of the presets at random; n: preset n - 1.
  WORKSITE_DATA_FIELD(int, weather)
  WORKSITE_DATA_FIELD(float, Time)
  // Seconds left at the end for the third, second and first star.
  WORKSITE_DATA_FIELD(float, g3st)
  WORKSITE_DATA_FIELD(float, g2st)
  WORKSITE_DATA_FIELD(float, g1st)
  WORKSITE_DATA_FIELD(std::string, showName)
  WORKSITE_DATA_FIELD(std::string, mission1)
  WORKSITE_DATA_FIELD(std::string, mission2)
  WORKSITE_DATA_FIELD(std::string, mission3)
  // Unlock item that replaces the rewards once one of them is sold out; cleared once used.
  WORKSITE_DATA_FIELD(std::string, backupRewardItemKey)
  WORKSITE_DATA_FIELD(std::string, viewPath)
  WORKSITE_DATA_LIST(std::vector<std::shared_ptr<UnLockItemData>>, levelRewardItems)
};
