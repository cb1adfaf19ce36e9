#pragma once

#include "core/data/DataRecord.h"
#include "core/data/UnLockItemData.h"

#include <memory>

// A coin-shop offer: what it grants and costs, its place and its hot mark.
class ShopData final : public DataRecord {
  WORKSITE_DATA_RECORD(ShopData)

  WORKSITE_DATA_FIELD(bool, isHot)
  WORKSITE_DATA_FIELD(int, listOrder)
  // For "cash1": the coins charged per missing token key.
  WORKSITE_DATA_FIELD(float, compare)
  WORKSITE_DATA_FIELD(std::shared_ptr<UnLockItemData>, unLockItem)
};
