/*
 * Measures the distance from the position to both ends of the segment, orders the ends by it, and
 * works from the angle at the nearer one. A right or wide angle there gives that end itself; a
 * narrower one gives a step along the segment. The intermediate values are member fields that the
 * next call overwrites, so read them before calling again.
 */
#include "tools/utilities/LineMathf.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/object/TypeInfo.h"

void LineMathf::Reflect(engine::TypeInfo& t) {
  t.Field("distance1", &LineMathf::distance1);
  t.Field("distance2", &LineMathf::distance2);
  t.Field("closeFirstPoint", &LineMathf::closeFirstPoint);
  t.Field("angle", &LineMathf::angle);
  t.Field("nearstForwardDistance", &LineMathf::nearstForwardDistance);
}

namespace {
// Degrees between two directions; a zero vector reads 0.
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
  const float m = a.Magnitude() * b.Magnitude();
  if (m < 1e-15f) return 0;
  const float c = engine::Vector3::Dot(a, b) / m;
  // Rounding can push the cosine just past 1, where acos would give NaN.
  return std::acos(std::clamp(c, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}
}  // namespace

engine::Vector3 LineMathf::GetNearstPointInSegment(const engine::Vector3& position, const engine::Vector3& end1,
                                                   const engine::Vector3& end2) {
  distance1 = (position - end1).Magnitude();
  distance2 = (position - end2).Magnitude();
  closeFirstPoint = distance2 >= distance1;
  closePoint1 = closeFirstPoint ? end1 : end2;
  closePoint2 = closeFirstPoint ? end2 : end1;
  angle = AngleBetween(position - closePoint1, closePoint2 - closePoint1);
  if (angle >= 90) return closePoint1;
  // From here distance1 must belong to closePoint1. With ends at x 0 and 10 and a position (7, 4,
  // 0), the distances 8.06 and 5 are swapped, the cosine is 0.6, the step is 3 and the result is x
  // 7.
  if (!closeFirstPoint) std::swap(distance1, distance2);
  nearstForwardDistance = std::cos(angle * engine::Mathf::Deg2Rad) * distance1;
  return closePoint1 + (closePoint2 - closePoint1).Normalized() * nearstForwardDistance;
}
