#include "core/data/ItemData.h"

#include "core/data/DataField.h"

const DataSchema& ItemData::Schema() const {
  static const DataSchema schema(Field(isunlockKey, &ItemData::isunlock_), Field(moneyKey, &ItemData::money_),
                                 Field(resouceKey, &ItemData::resouce_), Field(iconKey, &ItemData::icon_),
                                 Field(paintcolorKey, &ItemData::paintcolor_),
                                 Field(unLockItemKey, &ItemData::unLockItem_));
  return schema;
}
