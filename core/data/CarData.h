/*
 * Declares a vehicle record whose fields the shared record code loads, saves and resets. Plain
 * values are saved as they are, while members that point to other records are saved as item keys.
 */
#pragma once

#include "core/data/DataRecord.h"
#include "core/data/ItemData.h"
#include "core/data/UnLockItemData.h"

#include <memory>
#include <string>
#include <vector>

// A vehicle's record: stats and upgrades, paints and wheels, unlock and upgrade prices.
class CarData final : public DataRecord {
  // The field search begins on the line below this one and covers 256 lines, so a field declared
  // above it or further down would be missing from the table.
  WORKSITE_DATA_RECORD(CarData)

  WORKSITE_DATA_FIELD(bool, isunlock)
  WORKSITE_DATA_FIELD(int, maxLevel)
  WORKSITE_DATA_FIELD(int, nowLevel)
  WORKSITE_DATA_FIELD(float, speed)
  WORKSITE_DATA_FIELD(float, speedAdd)
  WORKSITE_DATA_FIELD(float, handl)
  WORKSITE_DATA_FIELD(float, handlAdd)
  WORKSITE_DATA_FIELD(std::string, icon)
  WORKSITE_DATA_FIELD(std::string, levelPreviewIcon)
  WORKSITE_DATA_FIELD(std::string, toshow)
  WORKSITE_DATA_FIELD(std::shared_ptr<UnLockItemData>, unLockItem)
  WORKSITE_DATA_FIELD(std::shared_ptr<UnLockItemData>, upgradeItem)
  WORKSITE_DATA_FIELD(std::shared_ptr<ItemData>, temppaint)
  WORKSITE_DATA_FIELD(std::shared_ptr<ItemData>, tempwheel)
  WORKSITE_DATA_FIELD(std::shared_ptr<ItemData>, nowpaint)
  WORKSITE_DATA_FIELD(std::shared_ptr<ItemData>, nowwheel)
  WORKSITE_DATA_LIST(std::vector<std::shared_ptr<ItemData>>, paint_list)
  WORKSITE_DATA_LIST(std::vector<std::shared_ptr<ItemData>>, wheel_list)
  WORKSITE_DATA_LIST(std::vector<std::shared_ptr<ItemData>>, borad_list)
};
