/*
 * Keeps a line's points in step with a spline. Awake settles which spline to follow, LateUpdate
 * compares its control points' world positions with those last seen, and UpdateLine samples the
 * curve again when they differ, before the base class runs its own LateUpdate.
 */
#include "engine/spline/render/SplineLineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/spline/Spline.h"

namespace engine {

void SplineLineRenderer::Reflect(TypeInfo& t) {
  t.Field("spline", &SplineLineRenderer::spline);
  t.Field("pointsPerUnit", &SplineLineRenderer::pointsPerUnit);
  t.Field("minPoints", &SplineLineRenderer::minPoints);
  t.Field("maxPoints", &SplineLineRenderer::maxPoints);
}

void SplineLineRenderer::Awake() {
  LineRenderer::Awake();
  // UpdateLine hands over points already transformed to world space.
  useWorldSpace = true;
  if (!spline) spline = GetComponent<Spline>();
}

void SplineLineRenderer::UpdateLine() {
  Spline* s = spline.Get();
  if (s == nullptr) {
    SetPositions({});
    return;
  }
  const float length = s->Length();
  // A length of 4.2 at 1 point per unit gives ceil(4.2) + 1 = 6 points, since 5 intervals need 6
  // ends. The floor of 2 keeps count - 1 above zero in the division below.
  const int count = std::clamp(static_cast<int>(std::ceil(length * std::max(0.0f, pointsPerUnit))) + 1,
                               std::max(2, minPoints), std::max(2, maxPoints));
  std::vector<Vector3> points;
  points.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const float tf = static_cast<float>(i) / static_cast<float>(count - 1);
    points.push_back(s->transform()->TransformPoint(s->Interpolate(tf)));
  }
  SetPositions(std::move(points));
}

void SplineLineRenderer::LateUpdate() {
  // The shape is the control points' world positions; sample again only when one of them moved.
  std::vector<Vector3> now;
  if (Spline* s = spline.Get()) {
    for (const auto& point : s->ControlPoints()) {
      if (point) now.push_back(point->transform()->position());
    }
  }
  if (now != lastControlPoints_) {
    lastControlPoints_ = std::move(now);
    UpdateLine();
  }
  LineRenderer::LateUpdate();
}

}  // namespace engine
