/*
 * Places the unlock item's schema macro in one translation unit.
 */
#include "core/data/UnLockItemData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(UnLockItemData)
