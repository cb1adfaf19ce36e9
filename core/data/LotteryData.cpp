#include "core/data/LotteryData.h"

#include "core/data/DataField.h"

const DataSchema& LotteryData::Schema() const {
  static const DataSchema schema(Field(lotteryListOrderKey, &LotteryData::lotteryListOrder_),
                                 Field(probabilityKey, &LotteryData::probability_),
                                 Field(showNameKey, &LotteryData::showName_), Field(iconKey, &LotteryData::icon_),
                                 Field(backupUnlockItemKeyKey, &LotteryData::backupUnlockItemKey_),
                                 Field(infoKey, &LotteryData::info_), Field(unLockItemKey, &LotteryData::unLockItem_));
  return schema;
}
