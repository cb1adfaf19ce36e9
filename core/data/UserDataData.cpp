/*
 * Places the player record's schema macro in one translation unit.
 */
#include "core/data/UserDataData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(UserDataData)
