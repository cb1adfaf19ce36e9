/*
 * Turns the joint's current value into a local Euler rotation. While `unlimit` is set on a joint
 * with a range of exactly 360, both the limit check and the value setter wrap the value instead of
 * stopping it at an end.
 */
#include "vehicles/joints/RotateLocalItem.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

void RotateLocalItem::Reflect(engine::TypeInfo& t) {
  t.Field("unlimit", &RotateLocalItem::unlimit);
  t.Method("ToggleUnlimit", &RotateLocalItem::ToggleUnlimit);
}

bool RotateLocalItem::CheckRotationLoop() const { return unlimit && Length() == 360.0f; }

float RotateLocalItem::Wrap(float value) const {
  // With a low limit of -180, a value of 190 gives Repeat(370) = 10 and comes back as -170.
  float turned = engine::Mathf::Repeat(value - actionLimit.x, 360.0f);
  if (turned >= 360.0f) turned = 0;  // a hair below zero rounds up to a full turn
  return actionLimit.x + turned;
}

bool RotateLocalItem::CheckEndActionFlag(float& value, float lowLimit, float highLimit) {
  if (CheckRotationLoop()) {
    value = Wrap(value);
    return false;
  }
  return JointItem::CheckEndActionFlag(value, lowLimit, highLimit);
}

void RotateLocalItem::SetActionDirection(int targetDirection, float newTargetValue) {
  // A new target here comes from manual jogging (seeking passes the target it has just stored).
  if (Length() == 360.0f && newTargetValue != targetValue) unlimit = true;
  JointItem::SetActionDirection(targetDirection, newTargetValue);
}

void RotateLocalItem::SetTargetValue(float value, bool immediatelyFlag) {
  // Cleared before the base call, so that the seek already runs with bounded checks; an immediate
  // set leaves the loop state alone.
  if (!immediatelyFlag) unlimit = false;
  JointItem::SetTargetValue(value, immediatelyFlag);
}

void RotateLocalItem::SetCurrentValue(float value) {
  if (CheckRotationLoop()) value = Wrap(value);
  JointItem::SetCurrentValue(value);
  if (engine::Transform* root = Root()) root->SetLocalRotation(engine::Quaternion::Euler(actionCurrentValue));
  FreshConnectedItem();
}
