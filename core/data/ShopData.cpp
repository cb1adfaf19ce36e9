/*
 * Places the shop offer's schema macro in one translation unit.
 */
#include "core/data/ShopData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(ShopData)
