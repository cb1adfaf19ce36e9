/*
 * Sends one percentage to a list of joints, each turning it into a value within its own limits.
 * Update compares the wanted targetPercentValue with the applied currentPercentValue and sends
 * only on a difference, so the slider handler just stores the wanted one. Jogging goes to the
 * joints directly and touches neither number, so they stay where it left them until a percentage
 * is sent again.
 */
#include "vehicles/joints/JointItemTargetPercentControl.h"

#include <limits>

#include "engine/ui/Slider.h"
#include "vehicles/joints/JointItem.h"

void JointItemTargetPercentControl::Reflect(engine::TypeInfo& t) {
  t.Field("targetPercentValue", &JointItemTargetPercentControl::targetPercentValue);
  t.Field("currentPercentValue", &JointItemTargetPercentControl::currentPercentValue);
  t.Field("itemList", &JointItemTargetPercentControl::itemList);
  t.Field("immediatelyFlag", &JointItemTargetPercentControl::immediatelyFlag);
  t.Field("reverseSliderValue", &JointItemTargetPercentControl::reverseSliderValue);
  t.Field("ignoreTargetValue", &JointItemTargetPercentControl::ignoreTargetValue);
  t.Method("AuthoringSetUp", &JointItemTargetPercentControl::AuthoringSetUp);
  t.Method("SetTargetPercentValue", static_cast<void (JointItemTargetPercentControl::*)()>(
                                        &JointItemTargetPercentControl::SetTargetPercentValue));
  t.Method("SetSpeedByTime", &JointItemTargetPercentControl::SetSpeedByTime);
  t.Method("OnSliderValueControl", &JointItemTargetPercentControl::OnSliderValueControl);
  t.Method("SetActionDirection", &JointItemTargetPercentControl::SetActionDirection);
  t.Method("GetJointItems", &JointItemTargetPercentControl::GetJointItems);
}

void JointItemTargetPercentControl::Awake() {
  // The joints jump to the start percentage; the applied one stays as authored.
  const auto items = itemList;
  for (const auto& item : items) {
    JointItem* joint = item.Get();
    if (!joint) continue;
    // Init comes first because a kind may prepare its joint there before the percentage is
    // converted.
    joint->Init();
    joint->SetTargetValue(joint->GetValueFromPercent(targetPercentValue), true);
  }
}

void JointItemTargetPercentControl::Update() {
  if (targetPercentValue != currentPercentValue) SetTargetPercentValue(targetPercentValue, immediatelyFlag);
}

// At 50 percent, a joint limited to 0 and 90 gets 45 and one limited to 10 and 20 gets 15. Only
// the applied percentage is stored, so if targetPercentValue differs, the next Update sends that
// one instead.
void JointItemTargetPercentControl::SetTargetPercentValue(float percent, bool immediately) {
  currentPercentValue = percent;
  // Works on a copy, since a joint that arrives at once runs its callback here and that may change
  // the list.
  const auto items = itemList;
  for (const auto& item : items)
    if (JointItem* joint = item.Get()) joint->SetTargetValue(joint->GetValueFromPercent(percent), immediately);
}

void JointItemTargetPercentControl::SetTargetPercentValue() {
  SetTargetPercentValue(currentPercentValue, immediatelyFlag);
}

// Gives the joints equal travel times: with 4 seconds, ranges of 90 and 20 get speeds of 22.5 and
// 5. A time of 0 leaves the speeds alone.
void JointItemTargetPercentControl::SetSpeedByTime(float time) {
  for (const auto& item : itemList)
    if (JointItem* joint = item.Get()) joint->RecaculateActionSpeed(time);
}

void JointItemTargetPercentControl::OnSliderValueControl(engine::Slider* slider) {
  if (!slider) return;
  // With a maximum of 100, a reversed 30 becomes 70. The slider's minimum is not consulted, so the
  // mirroring fits a range that starts at 0.
  targetPercentValue = reverseSliderValue ? slider->maxValue() - slider->value() : slider->value();
}

// The direction is also a factor of the step, so 1 and -1 move at the joint's plain speed.
void JointItemTargetPercentControl::SetActionDirection(int direction) {
  const float far = std::numeric_limits<float>::max();
  const auto items = itemList;
  for (const auto& item : items) {
    JointItem* joint = item.Get();
    if (!joint) continue;
    // A jog heads for the largest float, so it never completes and rests clamped at the limit.
    if (direction != 0)
      joint->SetActionDirection(direction, static_cast<float>(direction) * far);
    else
      joint->SetActionDirection(0, joint->targetValue);
  }
}

void JointItemTargetPercentControl::GetJointItems() {
  itemList.clear();
  for (JointItem* joint : GetComponentsInChildren<JointItem>()) itemList.emplace_back(joint);
}
