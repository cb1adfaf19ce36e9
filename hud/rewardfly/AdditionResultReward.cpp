/*
 * Shows a result's reward on two tweened sides and pays the extra at most once.
 * DetectShowCondition has to run before Show: it resets the paid mark and sets isAvaliableNow,
 * from which Show decides whether the block finishes by itself. ShowInfo fills the rows, and its
 * total row also sets the amount that GetAdditionReward may pay later. Finish ends the block by
 * running the callback given to Show.
 */
#include "hud/rewardfly/AdditionResultReward.h"

#include "core/hub/IAdvertFacade.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/sound/AudioManager.h"
#include "engine/tween/Tween.h"
#include "ui/widget/UITween.h"
#include "ui/widget/UpperLinks.h"

void AdditionResultReward::Reflect(engine::TypeInfo& t) {
  t.Field("isAvaliableNow", &AdditionResultReward::isAvaliableNow);
  t.Field("onlyAvalibleInAdReady", &AdditionResultReward::onlyAvalibleInAdReady);
  t.Field("noAavaliableAutoFinishInDelay", &AdditionResultReward::noAavaliableAutoFinishInDelay);
  t.Field("showRewardNumberAnim", &AdditionResultReward::showRewardNumberAnim);
  t.Field("leftTweenId", &AdditionResultReward::leftTweenId);
  t.Field("rightTweenId", &AdditionResultReward::rightTweenId);
  t.Field("tweenList", &AdditionResultReward::tweenList);
  t.Field("additionMulti", &AdditionResultReward::additionMulti);
  t.Field("hideInNoAvaliableItems", &AdditionResultReward::hideInNoAvaliableItems);
  t.Field("additionRewardResponse", &AdditionResultReward::additionRewardResponse);
  t.Field("normalTotalInfoDetail", &AdditionResultReward::normalTotalInfoDetail);
  t.Field("normalInfoDetail", &AdditionResultReward::normalInfoDetail);
  t.Field("additionRewardTotalInfoDetail", &AdditionResultReward::additionRewardTotalInfoDetail);
  t.Field("additionRewardInfoDetail", &AdditionResultReward::additionRewardInfoDetail);
  t.Method("ShowLeftSide", &AdditionResultReward::ShowLeftSide);
  t.Method("ShowRightSide", &AdditionResultReward::ShowRightSide);
  t.Method("GetAdditionReward", &AdditionResultReward::GetAdditionReward);
  t.Method("Finish", &AdditionResultReward::Finish);
}

// A step receives the block as its argument and should use that instead of capturing this, because
// only the Ref is checked when the delay ends.
void AdditionResultReward::After(float delay, std::function<void(AdditionResultReward&)> step) {
  engine::Ref<AdditionResultReward> self(this);
  engine::Tween::DelayedCall(
      delay,
      [self, step = std::move(step)] {
        if (self) step(*self);
      },
      true);
}

void AdditionResultReward::DetectShowCondition() {
  additionRewardTaken_ = false;
  if (onlyAvalibleInAdReady) {
    // Readiness is read once for the result; an advert that loads later does not bring the right
    // side back.
    isAvaliableNow = IAdvertFacade::RewardAdReady();
    if (isAvaliableNow)
      ShowBothSide();
    else
      ShowSingleSide(true, true, 0);
  } else {
    isAvaliableNow = true;
    ShowBothSide();
  }
  ToggleOjectActive(hideInNoAvaliableItems, isAvaliableNow);
}

void AdditionResultReward::ShowBothSide() {
  UITween::SetTweenShow(leftTweenId);
  UITween::SetTweenShow(rightTweenId);
}

void AdditionResultReward::ShowSingleSide(bool isLeft, bool withoutTween, float delayTime) {
  auto step = [isLeft, withoutTween](AdditionResultReward& r) {
    // Only the side coming in may animate. The side going out gets true as its last argument
    // whatever the caller asked, so ShowLeftSide drops the right side at once.
    UITween::ToggleToState(r.leftTweenId, isLeft, true, isLeft ? withoutTween : true);
    UITween::ToggleToState(r.rightTweenId, !isLeft, true, !isLeft ? withoutTween : true);
  };
  // Without a delay the step runs inside this call, so the sides are already set when
  // DetectShowCondition returns.
  if (delayTime <= 0)
    step(*this);
  else
    After(delayTime, step);
}

void AdditionResultReward::ShowInfo(ResultInfoDetailType infoType, int countValue, float ratioValue) {
  // The right side shows the normal reward plus the extra, hence the + 1: an additionMulti of 2
  // shows three times the reward. With the number animation it starts from the plain reward.
  const int multi = showRewardNumberAnim ? 1 : additionMulti + 1;
  const int normal = static_cast<int>(static_cast<float>(countValue) * ratioValue);
  // The kind's numeric value is the index into seven slots, so it must stay within 0 to 6.
  texts_[static_cast<size_t>(infoType)] = std::to_string(normal);
  if (infoType == ResultInfoDetailType::TotalReward) {
    if (normalTotalInfoDetail) normalTotalInfoDetail->ShowInfo(countValue, ratioValue, 1);
    if (additionRewardTotalInfoDetail) additionRewardTotalInfoDetail->ShowInfo(countValue, ratioValue, multi);
    // The extra leaves out the normal reward, which is already credited. A count of 150 at ratio
    // 1.5 with additionMulti 2 gives a normal 225, a right side of three times that, and a
    // targetReward of 450. The fraction is cut after multiplying, so 5 at 1.5 gives 7 normally but
    // 15 here.
    if (!showRewardNumberAnim)
      targetReward = static_cast<int>(static_cast<float>(countValue) * ratioValue * static_cast<float>(additionMulti));
    // The total has its own two fields and does not go into the row lists.
    return;
  }
  ResultInfoDetail::ShowInfo(normalInfoDetail, infoType, countValue, ratioValue, 1);
  ResultInfoDetail::ShowInfo(additionRewardInfoDetail, infoType, countValue, ratioValue, multi);
}

void AdditionResultReward::ShowInfo(ResultInfoDetailType infoType, const std::string& label) {
  texts_[static_cast<size_t>(infoType)] = label;
  // A label goes to the normal side only; the right side's row is left untouched.
  ResultInfoDetail::ShowInfo(normalInfoDetail, infoType, label);
}

void AdditionResultReward::SetIcon(ResultInfoDetailType infoType, const std::string& iconPath) {
  ResultInfoDetail::SetIcon(normalInfoDetail, infoType, iconPath);
}

std::string AdditionResultReward::LineText(ResultInfoDetailType infoType) const {
  return texts_[static_cast<size_t>(infoType)];
}

void AdditionResultReward::Show(std::function<void()> callback) {
  finishCallback = std::move(callback);
  // A missing tween list counts as zero length.
  const float length = tweenList ? tweenList->ShowTweens() : 0;
  // The automatic finish waits for the tweens too: a length of 1.5 with the default extra delay of
  // 1 ends after 2.5 seconds.
  if (!isAvaliableNow) Finish(length + noAavaliableAutoFinishInDelay);
}

void AdditionResultReward::GetAdditionReward(float delayTime) {
  After(delayTime, [](AdditionResultReward& r) {
    // Tested when the delay ends, not at the tap, so of two taps within the delay only the first
    // step to run pays.
    if (!r.additionRewardResponse || r.additionRewardTaken_) return;
    // Once a result: the offer goes with its payment.
    r.additionRewardTaken_ = true;
    ToggleOjectActive(r.hideInNoAvaliableItems, false);
    // ShowInfo leaves targetReward alone in the animated mode, so the multiplier is handed over
    // there instead of an amount.
    if (r.showRewardNumberAnim)
      r.additionRewardResponse->CoinReward_AdditionMulti(r.additionMulti);
    else
      r.additionRewardResponse->CoinReward(r.targetReward);
  });
}

void AdditionResultReward::Finish(float delayTime) {
  // The block ends: its offer is no longer on show (declined, it lay over the result's own buttons).
  ToggleOjectActive(hideInNoAvaliableItems, false);
  // Sound and log come at once; only the callback waits for delayTime.
  engine::AudioManager::PlaySound("GetReward", 1);
  engine::Log::Info("AdditionResultReward : " + name() + " Finish With Delay :" + engine::Strings::ToString(delayTime));
  After(delayTime, [](AdditionResultReward& r) {
    // The callback is read when the delay ends, so the one set by the latest Show is the one that
    // runs.
    if (r.finishCallback) r.finishCallback();
  });
}
