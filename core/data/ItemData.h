/*
 * Holds a garage item's price, look and unlock state, plus a reference to its unlock record.
 */
#pragma once

#include "core/data/DataRecord.h"
#include "core/data/UnLockItemData.h"
#include "engine/core/Color.h"

#include <memory>
#include <string>

// A paint, wheel or board of the garage.
class ItemData final : public DataRecord {
  // Stands above the fields, as it records the line they follow.
  WORKSITE_DATA_RECORD(ItemData)

  WORKSITE_DATA_FIELD(bool, isunlock)
  WORKSITE_DATA_FIELD(int, money)
  WORKSITE_DATA_FIELD(std::string, resouce)
  WORKSITE_DATA_FIELD(std::string, icon)
  WORKSITE_DATA_FIELD(engine::Color, paintcolor)
  WORKSITE_DATA_FIELD(std::shared_ptr<UnLockItemData>, unLockItem)
};
