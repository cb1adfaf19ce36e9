#pragma once

#include "core/data/DataRecord.h"

// What an unlock item unlocks or grants; only its key (an ItemTypeDataKeys member name) matters.
class ItemTypeData final : public DataRecord {
  WORKSITE_DATA_RECORD(ItemTypeData)
};
