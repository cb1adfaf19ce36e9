/*
 * Defines the schema for nineteen single fields and one list.
 */
#include "core/data/LevelDataData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(LevelDataData)
