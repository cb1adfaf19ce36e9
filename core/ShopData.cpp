/*
 * Ties four ShopData keys to their members in one schema, built on first use and then shared.
 */
#include "core/ShopData.h"

#include "core/DataField.h"

const DataSchema& ShopData::Schema() const {
  static const DataSchema schema(Field(isHotKey, &ShopData::isHot_), Field(listOrderKey, &ShopData::listOrder_),
                                 Field(compareKey, &ShopData::compare_), Field(unLockItemKey, &ShopData::unLockItem_));
  return schema;
}
