/*
 * Places the scene record's schema macro in one translation unit.
 */
#include "core/data/SceneDataData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(SceneDataData)
