/*
 * Stretches the root by setting its local scale from a measured distance. A refresh divides the
 * distance to the partner by `unitLength`, and SetCurrentValue writes the result to the transform
 * and refreshes the connected joints. The authoring methods find the partner and derive the unit.
 */
#include "vehicles/joints/ScaleLocalItem.h"

#include "engine/object/GameObject.h"

void ScaleLocalItem::Reflect(engine::TypeInfo& t) {
  t.Field("targetConnect", &ScaleLocalItem::targetConnect);
  t.Field("targetPointLocalPosition", &ScaleLocalItem::targetPointLocalPosition);
  t.Field("unitLength", &ScaleLocalItem::unitLength);
  t.Method("AutoFindTarget", &ScaleLocalItem::AutoFindTarget);
  t.Method("CaculateUnitLength", &ScaleLocalItem::CaculateUnitLength);
}

void ScaleLocalItem::AuthoringSetUp() {
  JointItem::AuthoringSetUp();
  AutoFindTarget();
}

void ScaleLocalItem::Init() {
  if (engine::Transform* root = Root()) actionCurrentValue = root->localScale();
}

void ScaleLocalItem::SetCurrentValue(float value) {
  JointItem::SetCurrentValue(value);
  if (engine::Transform* root = Root()) root->SetLocalScale(actionCurrentValue);
  FreshConnectedItem();
}

float ScaleLocalItem::GetDistance() { return DistanceInRootSpace(targetConnect.Get(), targetPointLocalPosition); }

void ScaleLocalItem::FreshItem() {
  // Without a partner there is nothing to measure.
  if (!targetConnect || !Root()) return;
  // A zero scale leaves no local space to measure in.
  if (GetCurrentValue() == 0) SetCurrentValue(1);
  // With a unit of 2 and a measured distance of 3 the scale becomes 1.5.
  SetCurrentValue(GetDistance() / unitLength);
}

void ScaleLocalItem::AutoFindTarget() {
  const std::string targetName = gameObject()->name() + "Target";
  engine::Transform* own = transform();
  engine::Transform* found = own->Find(targetName);
  if (!found && own->parent()) found = own->parent()->Find(targetName);
  targetConnect = found;
}

void ScaleLocalItem::CaculateUnitLength() {
  // The stored value is reloaded from the transform first, because the unit must match the scale
  // the object has now.
  actionCurrentValue = transform()->localScale();
  const float scale = GetCurrentValue();
  // The inverse of the refresh: a distance of 3 at scale 1.5 gives a unit of 2. A scale of zero
  // keeps the old unit.
  if (scale != 0) unitLength = GetDistance() / scale;
}
