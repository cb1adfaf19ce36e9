#include "core/data/ShopData.h"

#include "core/data/DataField.h"

const DataSchema& ShopData::Schema() const {
  static const DataSchema schema(Field(isHotKey, &ShopData::isHot_), Field(listOrderKey, &ShopData::listOrder_),
                                 Field(compareKey, &ShopData::compare_), Field(unLockItemKey, &ShopData::unLockItem_));
  return schema;
}
