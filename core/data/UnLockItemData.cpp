#include "core/data/UnLockItemData.h"

#include "core/data/DataField.h"

const DataSchema& UnLockItemData::Schema() const {
  static const DataSchema schema(
      Field(goodCountKey, &UnLockItemData::goodCount_), Field(coinKey, &UnLockItemData::coin_),
      Field(goldKey, &UnLockItemData::gold_), Field(tokenKeyKey, &UnLockItemData::tokenKey_),
      Field(firstPurchaseUnlockKey, &UnLockItemData::firstPurchaseUnlock_),
      Field(firstPurchaseIconKey, &UnLockItemData::firstPurchaseIcon_), Field(infoKey, &UnLockItemData::info_),
      Field(unlockTypeKey, &UnLockItemData::unlockType_), Field(itemTypeKey, &UnLockItemData::itemType_));
  return schema;
}
