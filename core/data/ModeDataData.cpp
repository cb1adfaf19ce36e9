/*
 * Places the mode record's schema macro in one translation unit.
 */
#include "core/data/ModeDataData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(ModeDataData)
