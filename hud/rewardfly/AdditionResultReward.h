#pragma once
// The reward block of a level's result panel: the left side lists the normal reward already credited, the right
// side the same rows multiplied, the extra a rewarded advert pays. Without an advert ready only the left side shows
// and the block finishes by itself; otherwise its buttons collect the extra (through RewardResponses) or finish.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "hud/rewardfly/ResultInfoDetail.h"
#include "hud/rewardfly/RewardResponses.h"
#include "ui/widget/UITweenList.h"

class AdditionResultReward : public engine::Behaviour {
  ENGINE_TYPE(AdditionResultReward, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool isAvaliableNow = false;
  bool onlyAvalibleInAdReady = true;
  float noAavaliableAutoFinishInDelay = 1;
  bool showRewardNumberAnim = false;
  std::string leftTweenId;
  std::string rightTweenId;
  engine::Ref<UITweenList> tweenList;
  int additionMulti = 1;
  int targetReward = 0;
  std::vector<engine::Ref<engine::GameObject>> hideInNoAvaliableItems;
  engine::Ref<RewardResponses> additionRewardResponse;
  std::function<void()> finishCallback;
  engine::Ref<ResultInfoDetail> normalTotalInfoDetail;
  ResultInfoDetail::List normalInfoDetail;
  engine::Ref<ResultInfoDetail> additionRewardTotalInfoDetail;
  ResultInfoDetail::List additionRewardInfoDetail;

  void DetectShowCondition();
  void ShowInfo(ResultInfoDetailType infoType, int countValue, float ratioValue);
  void ShowInfo(ResultInfoDetailType infoType, const std::string& label);
  void SetIcon(ResultInfoDetailType infoType, const std::string& iconPath);
  void Show(std::function<void()> callback);
  void ShowBothSide();
  void ShowSingleSide(bool isLeft, bool withoutTween, float delayTime);
  void ShowLeftSide(float delayTime) { ShowSingleSide(true, false, delayTime); }
  void ShowRightSide(float delayTime) { ShowSingleSide(false, false, delayTime); }
  void GetAdditionReward(float delayTime);
  void Finish(float delayTime);

  // What the normal side was last given for a kind: the reward of a count row, or a label; empty before.
  std::string LineText(ResultInfoDetailType infoType) const;

 private:
  // After `delay` seconds of real time, while this block lives.
  void After(float delay, std::function<void(AdditionResultReward&)> step);
  std::vector<std::string> texts_ = std::vector<std::string>(7);
  // The extra of the result on show is paid (a second tap or a second video pays nothing).
  bool additionRewardTaken_ = false;
};
