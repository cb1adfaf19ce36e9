/*
 * Measures a picked world position against the control points of one spline and keeps the closest
 * in its fields. Reset picks the spline on the same object, and CheckNearestPoint does the search.
 * Distances are taken to the control points, not to the curve between them.
 */
#include "tools/splines/SplineCustom.h"

#include <limits>

#include "engine/object/GameObject.h"

void SplineCustom::Reflect(engine::TypeInfo& t) {
  t.Field("paintedPosition", &SplineCustom::paintedPosition)
      .Field("targetSpline", &SplineCustom::targetSpline)
      .Field("nearstPoint", &SplineCustom::nearstPoint)
      .Field("minDistance", &SplineCustom::minDistance)
      .Field("distanceVector3", &SplineCustom::distanceVector3)
      .Field("temptransform", &SplineCustom::temptransform);
  t.Method("Reset", &SplineCustom::Reset)
      .Method("AuthoringSetUp", &SplineCustom::Reset)
      .Method("CheckNearestPoint", &SplineCustom::CheckNearestPoint);
}

void SplineCustom::Reset() { targetSpline = GetComponent<engine::Spline>(); }

void SplineCustom::CheckNearestPoint() {
  nearstPoint = nullptr;
  // Starting from the largest float lets the first valid point win. If there is no spline or no
  // valid point, this value remains and nearstPoint stays null, so check that before using
  // minDistance.
  minDistance = std::numeric_limits<float>::max();
  if (!targetSpline) return;
  for (const auto& point : targetSpline->ControlPoints()) {
    if (!point) continue;
    distanceVector3 = point->transform()->position() - paintedPosition;
    const float d = distanceVector3.Magnitude();
    if (d < minDistance) {
      minDistance = d;
      nearstPoint = point;
      temptransform = point->transform();
    }
  }
}
