#include "core/data/ItemTypeData.h"

#include "core/data/DataField.h"

const DataSchema& ItemTypeData::Schema() const {
  static const DataSchema schema;
  return schema;
}
