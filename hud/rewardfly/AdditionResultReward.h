#pragma once
// The reward part of a result panel: a line per reward kind with its count, and an advert-paid extra side offered
// when a rewarded advert is ready. Showing it ends by itself after its tweens and a short pause, with the sound
// "GetReward".
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/ResultInfoDetail.h"
#include "ui/widget/UITweenList.h"


class AdditionResultReward : public engine::Behaviour {
  ENGINE_TYPE(AdditionResultReward, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<UITweenList> tweenList;
  // One text per ResultInfoDetailType, by its number.
  std::vector<engine::Ref<engine::Text>> lines;
  bool alwaysShowAddition = false;
  int additionMulti = 2;
  float showDuration = 0.5f;
  float finishDelay = 0.5f;
  // Whether the extra side is offered (a rewarded advert is ready; none in this build).
  bool showAddition = false;
  int additionReward = 0;

  bool DetectShowCondition();
  void ShowInfo(ResultInfoDetailType infoType, int countValue, float ratioValue);
  void ShowInfo(ResultInfoDetailType infoType, const std::string& label);
  void SetIcon(ResultInfoDetailType infoType, const std::string& iconPath);
  void Show(std::function<void()> callback);
  // The player took the normal side (or the extra side was not offered).
  void Finish();

  // The text of a line, as last filled.
  std::string LineText(ResultInfoDetailType infoType) const;

 private:
  engine::Text* Line(ResultInfoDetailType infoType) const;
  std::function<void()> callback_;
  std::vector<std::string> texts_ = std::vector<std::string>(7);
  uint64_t showId_ = 0;
};
