/*
 * Finds the smallest and largest world coordinate of the listed transforms on each axis and moves
 * the centre transform to the midpoint. ClampPosition does both searches, with the comparison
 * passed in as a function.
 */
#include "tools/utilities/TransformCenterPositionTrack.h"

#include <algorithm>
#include <limits>

#include "engine/object/TypeInfo.h"

void TransformCenterPositionTrack::Reflect(engine::TypeInfo& t) {
  t.Field("centerTransform", &TransformCenterPositionTrack::centerTransform);
  t.Field("itemList", &TransformCenterPositionTrack::itemList);
  t.Field("autoTrack", &TransformCenterPositionTrack::autoTrack);
  t.Method("TrackCenterPosition", &TransformCenterPositionTrack::TrackCenterPosition);
  t.Method("AuthoringSetUp", &TransformCenterPositionTrack::AuthoringSetUp);
}

engine::Vector3 TransformCenterPositionTrack::ClampPosition(const engine::Vector3& current, const engine::Vector3& p,
                                                            const compareFunction& compare) {
  return {compare(current.x, p.x), compare(current.y, p.y), compare(current.z, p.z)};
}

void TransformCenterPositionTrack::TrackCenterPosition() {
  if (itemList.empty()) return;
  const float big = std::numeric_limits<float>::max();
  // The bounds start inverted, so the first live item replaces both on every axis.
  engine::Vector3 low{big, big, big}, high{-big, -big, -big};
  const compareFunction smaller = [](float a, float b) { return std::min(a, b); };
  const compareFunction larger = [](float a, float b) { return std::max(a, b); };
  bool any = false;
  for (const auto& item : itemList) {
    const engine::Transform* t = item.Get();
    if (!t) continue;
    low = ClampPosition(low, t->position(), smaller);
    high = ClampPosition(high, t->position(), larger);
    any = true;
  }
  // With only dead references the bounds are still inverted, so the last position is kept.
  if (!any) return;
  // This is the middle of the box and not the average: items at x 0, 1 and 10 give 5. `position`
  // is updated even when no centre transform is set.
  position = (low + high) * 0.5f;
  if (auto* center = centerTransform.Get()) center->SetPosition(position);
}
