/*
 * Defines a schema without fields, so nothing is saved.
 */
#include "core/data/ItemTypeData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(ItemTypeData)
