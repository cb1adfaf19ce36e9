/*
 * Applies the joint's current value as its root's local position, then refreshes the connected
 * joints so they follow the move.
 */
#include "vehicles/joints/MoveLocalItem.h"

void MoveLocalItem::Init() {
  JointItem::Init();
  if (engine::Transform* root = Root()) actionCurrentValue = root->localPosition();
}

void MoveLocalItem::SetCurrentValue(float value) {
  JointItem::SetCurrentValue(value);
  if (engine::Transform* root = Root()) root->SetLocalPosition(actionCurrentValue);
  FreshConnectedItem();
}
