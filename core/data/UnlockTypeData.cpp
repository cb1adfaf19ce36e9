/*
 * Places the schema macro of a record without fields of its own.
 */
#include "core/data/UnlockTypeData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(UnlockTypeData)
