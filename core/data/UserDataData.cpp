#include "core/data/UserDataData.h"

#include "core/data/DataField.h"

const DataSchema& UserDataData::Schema() const {
  static const DataSchema schema(Field(moneyKey, &UserDataData::money_), Field(goldKey, &UserDataData::gold_),
                                 Field(tokenKeyKey, &UserDataData::tokenKey_),
                                 Field(nowlevelKey, &UserDataData::nowlevel_),
                                 Field(FreeModeUnockStarNumberKey, &UserDataData::FreeModeUnockStarNumber_),
                                 Field(nowcarKey, &UserDataData::nowcar_), Field(nowSceneKey, &UserDataData::nowScene_),
                                 Field(nowModeKey, &UserDataData::nowMode_));
  return schema;
}
