/*
 * Defines the schema that loads and saves the six fields.
 */
#include "core/data/ForkLiftCareerData.h"

#include "core/data/DataField.h"

WORKSITE_DATA_SCHEMA(ForkLiftCareerData)
