#include "core/data/UnlockTypeData.h"

#include "core/data/DataField.h"

const DataSchema& UnlockTypeData::Schema() const {
  static const DataSchema schema;
  return schema;
}
