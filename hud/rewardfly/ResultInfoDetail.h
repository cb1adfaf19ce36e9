#pragma once
// One row of a result or preview panel: an icon, a label and a count x ratio = reward line whose figures count up.
// Rows are addressed by kind: the list operations fill every row of that kind and leave the others alone.
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

enum class ResultInfoDetailType {
  StarReward = 0,
  TimeReward = 1,
  GoodCountReward = 2,
  MissionCountReward = 3,
  TotalReward = 4,
  MissionCount = 5,
  MissionName = 6
};
ENGINE_ENUM(ResultInfoDetailType, StarReward, TimeReward, GoodCountReward, MissionCountReward, TotalReward,
            MissionCount, MissionName)

class ResultInfoDetail : public engine::Behaviour {
  ENGINE_TYPE(ResultInfoDetail, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  ResultInfoDetailType infoType = ResultInfoDetailType::StarReward;
  float numberAnimDuration = 0;
  engine::Ref<engine::Image> iconImage;  // fitted by its ImageSpriteSizeSetter when it has one
  engine::Ref<engine::Text> labelInfo;
  std::string countInfoHead;
  int countInfoValue = 0;
  engine::Ref<engine::Text> countInfo;
  float ratioInfoValue = 0;
  engine::Ref<engine::Text> ratioInfo;
  std::string rewardInfoHead;
  int rewardInfoValue = 0;
  engine::Ref<engine::Text> rewardInfo;

  void SetIcon(const std::string& iconPath);
  void ShowInfo(const std::string& label);
  void ShowInfo(int countValue, float ratioValue, int multi);
  static void ChangeNumber(engine::Text* text, int oldNumber, int targetNumber, const std::string& headStr,
                           float numberAnimDuration);

  using List = std::vector<engine::Ref<ResultInfoDetail>>;
  static void SetIcon(const List& infoDetails, ResultInfoDetailType infoType, const std::string& iconPath);
  static void ShowInfo(const List& infoDetails, ResultInfoDetailType infoType, const std::string& label);
  static void ShowInfo(const List& infoDetails, ResultInfoDetailType infoType, int countValue, float ratioValue,
                       int multi);
};
