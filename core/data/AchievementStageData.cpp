/*
 * Builds the field table of AchievementStageData from its header's declarations.
 */
#include "core/data/AchievementStageData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(AchievementStageData)
