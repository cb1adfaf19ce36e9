#include "core/data/ModeDataData.h"

#include "core/data/DataField.h"

const DataSchema& ModeDataData::Schema() const {
  static const DataSchema schema(
      Field(isunlockKey, &ModeDataData::isunlock_), Field(nowlevelKey, &ModeDataData::nowlevel_),
      Field(moneyKey, &ModeDataData::money_), Field(modeNameKey, &ModeDataData::modeName_),
      Field(modeName_ShowKey, &ModeDataData::modeName_Show_), Field(iconKey, &ModeDataData::icon_),
      Field(infoKey, &ModeDataData::info_), Field(unLockItemKey, &ModeDataData::unLockItem_),
      Field(nowCarKey, &ModeDataData::nowCar_), Field(nowLevelDataKey, &ModeDataData::nowLevelData_),
      Field(Car_listKey, &ModeDataData::Car_list));
  return schema;
}
