#include "core/data/ForkLiftCareerData.h"

#include "core/data/DataField.h"

const DataSchema& ForkLiftCareerData::Schema() const {
  static const DataSchema schema(
      Field(isunlockKey, &ForkLiftCareerData::isunlock_), Field(isCompletedKey, &ForkLiftCareerData::isCompleted_),
      Field(waveCountKey, &ForkLiftCareerData::waveCount_), Field(moneyKey, &ForkLiftCareerData::money_),
      Field(showNameKey, &ForkLiftCareerData::showName_), Field(iconKey, &ForkLiftCareerData::icon_));
  return schema;
}
