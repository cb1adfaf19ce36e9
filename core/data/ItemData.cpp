/*
 * Defines the schema, with unLockItem as its only record reference.
 */
#include "core/data/ItemData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(ItemData)
