/*
 * Ties each ItemData key to the member that holds its value, through one schema.
 */
#include "core/ItemData.h"

#include "core/DataField.h"

const DataSchema& ItemData::Schema() const {
  // Built on the first call and shared by all instances, so it holds member pointers rather than
  // values.
  static const DataSchema schema(Field(isunlockKey, &ItemData::isunlock_), Field(moneyKey, &ItemData::money_),
                                 Field(resouceKey, &ItemData::resouce_), Field(iconKey, &ItemData::icon_),
                                 Field(paintcolorKey, &ItemData::paintcolor_),
                                 Field(unLockItemKey, &ItemData::unLockItem_));
  return schema;
}
