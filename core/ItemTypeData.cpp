/*
 * Supplies a schema built with no fields, shared by all instances.
 */
#include "core/ItemTypeData.h"

#include "core/DataField.h"

const DataSchema& ItemTypeData::Schema() const {
  static const DataSchema schema;
  return schema;
}
