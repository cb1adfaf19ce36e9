/*
 * Defines the schema for the seven fields of a prize.
 */
#include "core/data/LotteryData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(LotteryData)
