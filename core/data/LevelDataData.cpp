#include "core/data/LevelDataData.h"

#include "core/data/DataField.h"

const DataSchema& LevelDataData::Schema() const {
  static const DataSchema schema(
      Field(isunlockKey, &LevelDataData::isunlock_), Field(hadRewardedKey, &LevelDataData::hadRewarded_),
      Field(isCompletedKey, &LevelDataData::isCompleted_), Field(levelNumberKey, &LevelDataData::levelNumber_),
      Field(unlockMoneyKey, &LevelDataData::unlockMoney_), Field(nowStarsKey, &LevelDataData::nowStars_),
      Field(moneyKey, &LevelDataData::money_), Field(exmoneyKey, &LevelDataData::exmoney_),
      Field(weatherKey, &LevelDataData::weather_), Field(TimeKey, &LevelDataData::Time_),
      Field(g3stKey, &LevelDataData::g3st_), Field(g2stKey, &LevelDataData::g2st_),
      Field(g1stKey, &LevelDataData::g1st_), Field(showNameKey, &LevelDataData::showName_),
      Field(mission1Key, &LevelDataData::mission1_), Field(mission2Key, &LevelDataData::mission2_),
      Field(mission3Key, &LevelDataData::mission3_),
      Field(backupRewardItemKeyKey, &LevelDataData::backupRewardItemKey_),
      Field(viewPathKey, &LevelDataData::viewPath_), Field(levelRewardItemsKey, &LevelDataData::levelRewardItems));
  return schema;
}
