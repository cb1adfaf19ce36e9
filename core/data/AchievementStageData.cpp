#include "core/data/AchievementStageData.h"

#include "core/data/DataField.h"

const DataSchema& AchievementStageData::Schema() const {
  static const DataSchema schema(
      Field(haveGetKey, &AchievementStageData::haveGet_), Field(stageNumberKey, &AchievementStageData::stageNumber_),
      Field(rewardKey, &AchievementStageData::reward_), Field(totalValueKey, &AchievementStageData::totalValue_),
      Field(achievementStageNameKey, &AchievementStageData::achievementStageName_),
      Field(achievementDescribeKey, &AchievementStageData::achievementDescribe_));
  return schema;
}
