/*
 * Measures how far a connected target is from the root, takes that distance as its own value and
 * spreads the resulting percentage over the connected section joints.
 */
#include "vehicles/joints/LineItem.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"

void LineItem::Reflect(engine::TypeInfo& t) {
  t.Field("targetConnect", &LineItem::targetConnect);
  t.Field("targetPointLocalPosition", &LineItem::targetPointLocalPosition);
  t.Field("initLength", &LineItem::initLength);
  t.Method("CaculateLineItemLimit", &LineItem::CaculateLineItemLimit);
}

void LineItem::FreshItem() {
  // Does not call FreshConnectedItem, because storing the value already drives the sections.
  if (targetConnect) SetCurrentValue(GetDistance());
}

void LineItem::SetCurrentValue(float value) {
  JointItem::SetCurrentValue(value);
  const float percent = GetPercentValue();
  const auto sections = connectedItems;
  for (const auto& item : sections)
    if (JointItem* section = item.Get()) section->SetTargetValue(section->GetValueFromPercent(percent), true);
}

float LineItem::GetDistance() {
  if (!Root() || !targetConnect) return 0;
  const float distance = DistanceInRootSpace(targetConnect.Get(), targetPointLocalPosition);
  engine::Log::Info(gameObject()->name() + " Distance " + engine::Strings::ToString(distance));
  return distance;
}

void LineItem::CaculateLineItemLimit() {
  actionLimit.x = actionLimit.y = initLength;
  for (const auto& item : connectedItems)
    if (JointItem* section = item.Get()) actionLimit.y += section->Length();
}
