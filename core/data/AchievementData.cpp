/*
 * Builds the field table of AchievementData from its header's declarations.
 */
#include "core/data/AchievementData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(AchievementData)
