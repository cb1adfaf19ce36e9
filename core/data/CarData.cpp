/*
 * Builds the field table of CarData from its header's declarations.
 */
#include "core/data/CarData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(CarData)
