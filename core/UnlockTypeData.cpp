/*
 * Supplies a schema built with no fields, shared by all instances.
 */
#include "core/UnlockTypeData.h"

#include "core/DataField.h"

const DataSchema& UnlockTypeData::Schema() const {
  static const DataSchema schema;
  return schema;
}
