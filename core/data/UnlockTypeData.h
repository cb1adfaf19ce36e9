#pragma once

#include "core/data/DataRecord.h"

// An unlock route; only its key (an UnlockTypeDataKeys member name) matters.
class UnlockTypeData final : public DataRecord {
  WORKSITE_DATA_RECORD(UnlockTypeData)
};
