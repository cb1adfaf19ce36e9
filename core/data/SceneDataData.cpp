#include "core/data/SceneDataData.h"

#include "core/data/DataField.h"

const DataSchema& SceneDataData::Schema() const {
  static const DataSchema schema(Field(isunlcokKey, &SceneDataData::isunlock_), Field(moneyKey, &SceneDataData::money_),
                                 Field(viewImageKey, &SceneDataData::viewImage_), Field(infoKey, &SceneDataData::info_),
                                 Field(sceneShowNameKey, &SceneDataData::sceneShowName_));
  return schema;
}
