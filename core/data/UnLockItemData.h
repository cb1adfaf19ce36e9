#pragma once

#include "core/data/DataRecord.h"
#include "core/data/ItemTypeData.h"
#include "core/data/UnlockTypeData.h"

#include <memory>
#include <string>

// Stock, prices and unlock routes of anything that can be unlocked or granted.
class UnLockItemData final : public DataRecord {
  WORKSITE_DATA_RECORD(UnLockItemData)

  // Units left to sell: -1 unlimited, 0 sold out.
  WORKSITE_DATA_FIELD(int, goodCount)
  WORKSITE_DATA_FIELD(int, coin)
  WORKSITE_DATA_FIELD(int, gold)
  WORKSITE_DATA_FIELD(int, tokenKey)
  // Item key of an unlock item whose stock is sold together with this one.
  WORKSITE_DATA_FIELD(std::string, firstPurchaseUnlock)
  WORKSITE_DATA_FIELD(std::string, firstPurchaseIcon)
  WORKSITE_DATA_FIELD(std::string, info)
  WORKSITE_DATA_FIELD(std::shared_ptr<UnlockTypeData>, unlockType)
  WORKSITE_DATA_FIELD(std::shared_ptr<ItemTypeData>, itemType)
};
