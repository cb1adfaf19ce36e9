/*
 * Moves one number between two limits and reports when it reaches a target. SetTargetValue and
 * SetActionDirection choose the direction; StepAction then adds a signed step on each update,
 * tests for the end and stores the result through SetCurrentValue, which a kind such as LineItem
 * overrides to pass it on. EndAction stops the joint and hands its completion to FinishItem, which
 * also collects those of the sub joints started by BeginAction before it calls the stored
 * callback. A joint that watches others refreshes instead of stepping.
 */
#include "vehicles/joints/JointItem.h"

#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void JointItem::Reflect(engine::TypeInfo& t) {
  t.Field("itemRoot", &JointItem::itemRoot);
  t.Field("actionDirection", &JointItem::actionDirection);
  t.Field("actionCurrentValue", &JointItem::actionCurrentValue);
  t.Field("actionLimit", &JointItem::actionLimit);
  t.Field("actionSpeed", &JointItem::actionSpeed);
  t.Field("targetValue", &JointItem::targetValue);
  t.Field("xAxis", &JointItem::xAxis);
  t.Field("yAxis", &JointItem::yAxis);
  t.Field("zAxis", &JointItem::zAxis);
  t.Field("updateType", &JointItem::updateType);
  t.Field("autoFreshItem", &JointItem::autoFreshItem);
  t.Field("connectedItems", &JointItem::connectedItems);
  t.Field("subJointItem", &JointItem::subJointItem);
  t.Field("checkFreshRelativeList", &JointItem::checkFreshRelativeList);
  t.Method("AuthoringSetUp", &JointItem::AuthoringSetUp);
  t.Method("Init", &JointItem::Init);
  // The casts pick one overload of each name. For SetPercentValue and SetTargetValue it is the one
  // that jumps at once, not the one that seeks.
  t.Method("FreshItem", static_cast<void (JointItem::*)()>(&JointItem::FreshItem));
  t.Method("SetActionDirection", static_cast<void (JointItem::*)(int)>(&JointItem::SetActionDirection));
  t.Method("SetPercentValue", static_cast<void (JointItem::*)(float)>(&JointItem::SetPercentValue));
  t.Method("SetTargetValue", static_cast<void (JointItem::*)(float)>(&JointItem::SetTargetValue));
}

void JointItem::AuthoringSetUp() {
  itemRoot = transform();
  Init();
}

void JointItem::Awake() {
  // Fills itemRoot before Init, so an overriding Init can already use it.
  Root();
  Init();
}

engine::Transform* JointItem::Root() {
  // Tests the handle rather than Get(), so a reference that was once set is kept even when it
  // yields null. Callers must therefore still check the result.
  if (itemRoot.GetHandle().generation == 0) itemRoot = transform();
  return itemRoot.Get();
}

void JointItem::Update() {
  // Update and FixedUpdate split the work by clock, so a joint steps in only one of them. With
  // direction 0 even a dependent joint is not refreshed from here.
  if (updateType == UpdateType::Fixed || actionDirection == 0) return;
  StepAction(static_cast<float>(actionDirection));
}

void JointItem::FixedUpdate() {
  if (updateType != UpdateType::Fixed || actionDirection == 0) return;
  StepAction(static_cast<float>(actionDirection));
}

void JointItem::FreshItem() { FreshConnectedItem(); }

void JointItem::FreshItem(bool ignorePreState) {
  // The order matters: when either flag is set the watched values are not compared or stored, so a
  // later check may still report that change.
  if (ignorePreState || autoFreshItem || CheckNeedFreshItem()) FreshItem();
}

bool JointItem::CheckNeedFreshItem() {
  bool changed = false;
  for (size_t i = 0; i < checkFreshRelativeList.size(); ++i) {
    // The first look at a watched joint always counts as a change.
    if (checkFreshRelativeValueList.size() < i + 1)
      checkFreshRelativeValueList.push_back(std::numeric_limits<float>::max());
    JointItem* watched = checkFreshRelativeList[i].Get();
    if (!watched) continue;
    const float value = watched->GetCurrentValue();
    // The loop does not stop at the first change, because each watched value must be stored or the
    // next check would report it again.
    if (checkFreshRelativeValueList[i] != value) {
      checkFreshRelativeValueList[i] = value;
      changed = true;
    }
  }
  return changed;
}

void JointItem::FreshConnectedItem() {
  const auto items = connectedItems;  // a refresh may rewire the list
  for (const auto& item : items)
    if (JointItem* joint = item.Get()) joint->FreshItem();
}

bool JointItem::CheckEndActionFlag(float& value, float lowLimit, float highLimit) {
  const float lo = std::min(lowLimit, highLimit);
  const float hi = std::max(lowLimit, highLimit);
  const float d = StepDelta() * static_cast<float>(actionDirection);
  if (value <= lo && d < 0) {
    value = lo;
    return true;
  }
  if (value >= hi && d > 0) {
    value = hi;
    return true;
  }
  return false;
}

bool JointItem::CheckEndActionFlag(float& value) {
  // The target splits the range in two, so it can be met from either side. With limits 0 and 90
  // and target 30, a step up to 31 meets the upper bound of the first range and becomes 30; a step
  // down to 29 meets the lower bound of the second.
  return CheckEndActionFlag(value, actionLimit.x, targetValue) || CheckEndActionFlag(value, targetValue, actionLimit.y);
}

void JointItem::StepAction(float action) {
  // A dependent joint follows the joints it watches and never moves by itself.
  if (!checkFreshRelativeList.empty()) {
    FreshItem(false);
    return;
  }
  float next = GetCurrentValue() + StepDelta() * action;
  // Completion runs before the final write, so a callback that starts the next move sees the value before it.
  if (CheckEndActionFlag(next)) EndAction();
  SetCurrentValue(next);
}

void JointItem::BeginAction(float percent, CallBack callBack) {
  // Stored before the target is set, because a move shorter than one step completes inside
  // SetTargetValue and needs the callback there.
  endActionCallBack = std::move(callBack);
  SetCurrentValue(GetCurrentValue());
  // Also clears the collected completions, so it must come before the sub joints start; one that
  // finishes at once would otherwise be lost from the count.
  SetTargetValue(GetValueFromPercent(percent), false);
  // The sub joints hold a Ref, not a raw pointer, so a completion that finds this joint gone is
  // dropped.
  const engine::Ref<JointItem> self(this);
  const auto subJoints = subJointItem;
  for (auto entry : subJoints) {
    entry.BeginAction([self](engine::Object* subJoint) {
      if (JointItem* joint = self.Get()) joint->FinishItem(subJoint);
    });
  }
}

void JointItem::EndAction() {
  // The joint stops before anyone is told, so a move begun by the callback is not cancelled
  // afterwards.
  SetActionDirection(0, targetValue);
  FinishItem(this);
}

void JointItem::SetActionDirection(int targetDirection, float newTargetValue) {
  // Repeating the running order changes nothing, and neither does stopping a stopped joint,
  // whatever target comes with it.
  if (targetDirection == actionDirection && (targetDirection == 0 || newTargetValue == targetValue)) return;
  if (targetDirection == 0) {
    actionDirection = 0;
    return;
  }
  const float percent = GetPercentValue();
  const int speedSign = actionSpeed > 0 ? 1 : (actionSpeed < 0 ? -1 : 0);
  int direction = targetDirection;
  // A joint does not start against the limit it already sits on.
  if ((speedSign * targetDirection > 0 && percent == 100.0f) || (speedSign * targetDirection < 0 && percent == 0.0f))
    direction = 0;
  actionDirection = direction;
  if (direction != 0) targetValue = newTargetValue;
}

void JointItem::FinishItem(engine::Object* item) {
  if (endActionCallBack) subJointItemFinishObjects.emplace_back(item);
  // One completion per sub joint plus this joint's own: with two sub joints the callback waits for
  // the third.
  if (endActionCallBack && subJointItemFinishObjects.size() >= subJointItem.size() + 1) {
    const CallBack callBack = endActionCallBack;  // the callback may begin a new action and replace it
    callBack(this);
  }
}

void JointItem::SetTargetValue(float value, bool immediatelyFlag) {
  subJointItemFinishObjects.clear();
  targetValue = value;
  const float distance = std::fabs(value - GetCurrentValue());
  // At speed 30 and a frame of 0.02 s a step is 0.6, so a target 0.5 away is taken at once.
  const float step = std::fabs(StepDelta());
  if (distance < step) {
    // Arrives within one step: complete at once.
    SetCurrentValue(targetValue);
    EndAction();
  } else if (immediatelyFlag) {
    // A jump of a step or more only writes the value: the direction stays and no completion is
    // reported.
    SetCurrentValue(targetValue);
  } else {
    const int direction = CompareWithCurrentValue(targetValue);
    SetActionDirection(direction, targetValue);
    // Covers a joint with no speed that is already at its target: its step is 0, so the distance
    // test above cannot catch it.
    if (direction == 0) EndAction();
  }
}

void JointItem::SetCurrentValue(float value) {
  // Expects x to be the low limit; Length and the percentages measure from it too.
  if (value < actionLimit.x) value = actionLimit.x;
  if (value > actionLimit.y) value = actionLimit.y;
  SelectedValue() = value;
}

float JointItem::Length() const { return std::fabs(actionLimit.y - actionLimit.x); }

float JointItem::GetCurrentValue() const {
  return xAxis ? actionCurrentValue.x : (yAxis ? actionCurrentValue.y : actionCurrentValue.z);
}

// Must choose the same component as GetCurrentValue, or the joint would write one number and read
// another.
float& JointItem::SelectedValue() {
  return xAxis ? actionCurrentValue.x : (yAxis ? actionCurrentValue.y : actionCurrentValue.z);
}

float JointItem::GetPercentFromValue(float value) const {
  const float length = Length();
  if (length == 0) return 0;  // equal limits: no range to divide by
  const float ratio = engine::Mathf::Clamp01((value - actionLimit.x) / length);
  // With limits 0 and 90, 30 gives 33.33 and 89.999 gives 99.99. Cutting instead of rounding keeps
  // 100 for the top limit, which the exact comparisons elsewhere rely on; 0.005 already reads as
  // 0.
  return static_cast<float>(static_cast<int>(ratio * 10000.0f)) / 100.0f;
}

float JointItem::GetValueFromPercent(float percent) const {
  const float length = Length();
  if (length == 0) return actionLimit.x;
  // With limits 10 and 60, 25 percent gives 22.5, and 150 percent is held at 60.
  return actionLimit.x + length * engine::Mathf::Clamp(percent, 0.0f, 100.0f) / 100.0f;
}

float JointItem::StepDelta() const {
  switch (updateType) {
    case UpdateType::IgnoreTimeScale: return actionSpeed * engine::Time::unscaledDeltaTime();
    case UpdateType::Fixed: return actionSpeed * engine::Time::fixedDeltaTime();
    case UpdateType::Normal: break;
  }
  return actionSpeed * engine::Time::deltaTime();
}

void JointItem::RecaculateActionSpeed(float duration) {
  // No time is no speed to derive: the joint keeps its own (and never gets an infinite or NaN one).
  if (duration == 0) return;
  // A range of 90 in 3 seconds gives 30 a second. The result is never negative, so a reversed
  // joint loses its sign here.
  actionSpeed = std::fabs(Length() / duration);
}

int JointItem::CompareWithCurrentValue(float value) const {
  const float current = GetCurrentValue();
  // The tolerance is in the joint's own units, whatever the length of its range.
  if (std::fabs(current - value) <= 0.01f) return 0;
  const int result = current < value ? 1 : -1;
  // A negative speed moves the value down for direction +1.
  return actionSpeed < 0 ? -result : result;
}

bool JointItem::InActionState() const {
  if (actionDirection == 0) return false;
  const float percent = GetPercentValue();
  // A joint resting against a limit does not count as moving, even while its direction is still
  // set.
  return percent != 0.0f && percent != 100.0f;
}

float JointItem::DistanceInRootSpace(engine::Transform* target, engine::Vector3& localPosition) {
  engine::Transform* root = Root();
  if (!root || !target) return 0;
  localPosition = root->InverseTransformPoint(target->position());
  LocalScalePositionToNormalScale(localPosition);
  return localPosition.Magnitude();
}

void JointItem::LocalScalePositionToNormalScale(engine::Vector3& localPosition) {
  engine::Transform* root = Root();
  if (!root) return;
  // Only the root's own scale is put back: a local point at x = 3 under an x scale of 2 becomes 6.
  // Scales of its parents are not included.
  const engine::Vector3& scale = root->localScale();
  localPosition.x *= scale.x;
  localPosition.y *= scale.y;
  localPosition.z *= scale.z;
}
