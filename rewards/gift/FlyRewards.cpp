/*
 * Draws one action from a weighted list and raises its event. Each change of the list through
 * SetActionList or AddActionList rebuilds the ranges in actionRateList, which GetRandomActionIndex
 * compares with a random number. InvokeRandomAction tries the first-gift action before any draw.
 */
#include "rewards/gift/FlyRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

void FlyRewards::Reflect(engine::TypeInfo& t) {
  t.Field("onlyFirstGiftReward", &FlyRewards::onlyFirstGiftReward);
  t.Field("GiftFlyRewardFirstTimePrefsKey", &FlyRewards::GiftFlyRewardFirstTimePrefsKey);
  t.Field("firstRewardAction", &FlyRewards::firstRewardAction);
  t.Field("actionList", &FlyRewards::actionList);
  t.Method("InvokeRandomAction", &FlyRewards::InvokeRandomAction);
}

void FlyRewards::Start() {
  // Authored entries have no ranges yet; passing the list through SetActionList builds them.
  if (!actionList.empty()) SetActionList(actionList);
}

void FlyRewards::FreshRates() {
  actionRateList.clear();
  float sum = 0;
  for (const auto& entry : actionList) {
    // x is the start, y the end and z the weight. Weights 1 and 3 give {0, 1, 1} and {1, 4, 3}.
    actionRateList.push_back({sum, sum + entry.weight, entry.weight});
    sum += entry.weight;
  }
  // No weight at all: empty ranges, nothing is drawn.
  if (sum <= 0) {
    for (auto& range : actionRateList) range = {0, 0, 0};
    return;
  }
  // Scaled to a total of 1: the ranges above become {0, 0.25, 0.25} and {0.25, 1, 0.75}.
  for (auto& range : actionRateList) range = range / sum;
}

void FlyRewards::SetActionList(std::vector<ActionConfigure> actions) {
  actionList = std::move(actions);
  FreshRates();
}

void FlyRewards::AddActionList(std::function<void()> action, float weight) {
  actionList.emplace_back(std::move(action), weight);
  FreshRates();
}

int FlyRewards::GetRandomActionIndex() {
  const float r = engine::Random::Range(0.0f, 1.0f);
  int lastWithWeight = -1;
  for (size_t i = 0; i < actionRateList.size(); ++i) {
    const engine::Vector3& range = actionRateList[i];
    if (range.z <= 0) continue;
    // The start belongs to the range and the end does not, so r = 0.25 picks the second action and
    // no value fits two.
    if (range.x <= r && r < range.y) return static_cast<int>(i);
    lastWithWeight = static_cast<int>(i);
  }
  // r = 1 belongs to the last action that can be drawn, never to one of weight 0.
  return lastWithWeight;
}

void FlyRewards::InvokeRandomAction() {
  if (firstRewardAction.weight > 0) {
    // Spent for this component whatever the test below says, so later calls go straight to the
    // draw.
    firstRewardAction.weight = 0;
    // With onlyFirstGiftReward off, the stored flag is ignored and each component gives its first
    // action once.
    if (!onlyFirstGiftReward || engine::Preferences::GetInt(GiftFlyRewardFirstTimePrefsKey, 0) == 0) {
      engine::Preferences::SetInt(GiftFlyRewardFirstTimePrefsKey, 1);
      firstRewardAction.action.Invoke();
      engine::Log::Info(GiftFlyRewardFirstTimePrefsKey);
      return;
    }
  }
  const int index = GetRandomActionIndex();
  engine::Log::Info("Random Action Index " + std::to_string(index) + " --> TIme  " +
                    engine::Strings::ToString(engine::Time::time()));
  if (index == -1) {
    engine::Log::Error("Null Action", name());
    return;
  }
  // The index comes from actionRateList, so the two lists must have the same length; code that
  // edits actionList directly would break that.
  actionList[static_cast<size_t>(index)].action.Invoke();
}

void FlyRewards::PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim,
                                std::function<void()> rewardValueAction) {
  // Without a text or an animation the reward is still given, at once.
  if (!rewardValueText || !anim) {
    GetRewardAnim::InvokeAction(rewardValueAction);
    return;
  }
  GetRewardAnim::PlayRewardAnim(count, rewardValueText, anim, std::move(rewardValueAction));
}
