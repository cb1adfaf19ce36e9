#include "core/data/AchievementData.h"

#include "core/data/DataField.h"

const DataSchema& AchievementData::Schema() const {
  static const DataSchema schema(
      Field(nowValueKey, &AchievementData::nowValue_), Field(nowStageKey, &AchievementData::nowStage_),
      Field(iconKey, &AchievementData::icon_), Field(stage_listKey, &AchievementData::stage_list));
  return schema;
}
