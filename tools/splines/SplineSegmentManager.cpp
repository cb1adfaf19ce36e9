/*
 * Evens out the spacing of control points on a list of splines. Reset gathers the splines, and the
 * two count methods then pass each live one to CullSegment or AddSegment. Both of those edit the
 * spline while walking it, so their index handling depends on how the list of points shifts.
 */
#include "tools/splines/SplineSegmentManager.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tools/splines/SplineAdapter.h"

using engine::Spline;
using engine::Vector3;

void SplineSegmentManager::Reflect(engine::TypeInfo& t) {
  t.Field("maxAngleOffset", &SplineSegmentManager::maxAngleOffset)
      .Field("minDistance", &SplineSegmentManager::minDistance)
      .Field("maxDistance", &SplineSegmentManager::maxDistance)
      .Field("results", &SplineSegmentManager::results);
  t.Method("Reset", &SplineSegmentManager::Reset)
      .Method("AuthoringSetUp", &SplineSegmentManager::Reset)
      .Method("DecreaseSegmentCount", &SplineSegmentManager::DecreaseSegmentCount)
      .Method("IncreaseSegmentCount", &SplineSegmentManager::IncreaseSegmentCount);
}

void SplineSegmentManager::Reset() {
  results.clear();
  for (Spline* s : GetComponentsInChildren<Spline>(true)) results.emplace_back(s);
}

void SplineSegmentManager::DecreaseSegmentCount() {
  for (auto& s : results)
    if (s) CullSegment(s.Get());
}

void SplineSegmentManager::IncreaseSegmentCount() {
  for (auto& s : results)
    if (s) AddSegment(s.Get());
}

namespace {
Vector3 P(const Spline* s, int i) { return s->ControlPoint(i)->transform()->position(); }
}  // namespace

// Removes inner points that lie on a nearly straight stretch and too close to the point before;
// the first and last points are never removed.
void SplineSegmentManager::CullSegment(Spline* spline) {
  if (!spline) return;
  SplineAdapter::ForceRefresh(spline);
  for (int i = 1; i < spline->ControlPointCount() - 1;) {
    const Vector3 before = P(spline, i - 1), here = P(spline, i), after = P(spline, i + 1);
    const bool straight = Vector3::Angle(after - here, here - before) <= maxAngleOffset;
    // The last inner point is also measured against the end point, because the end itself cannot
    // be removed to widen a short final gap.
    const bool lastButOne = i == spline->ControlPointCount() - 2;
    if (straight && (Vector3::Distance(here, before) < minDistance ||
                     (lastButOne && Vector3::Distance(here, after) < minDistance))) {
      spline->Delete(spline->ControlPoint(i));
      // The index stays put because the next point has moved into it. With points at 0, 4, 8 and
      // 20 on a line and minDistance 10, both 4 and 8 go, each measured from 0.
      continue;
    }
    ++i;
  }
}

void SplineSegmentManager::AddSegment(Spline* spline) {
  // The default maxDistance of 0 turns filling off; without this test no gap would count as too
  // short to split.
  if (!spline || !(maxDistance > 0)) return;
  SplineAdapter::ForceRefresh(spline);
  for (int i = 1; i < spline->ControlPointCount(); ++i) {
    const Vector3 a = P(spline, i - 1), b = P(spline, i);
    const float d = Vector3::Distance(a, b);
    if (d < 1.5f * maxDistance) continue;
    engine::SplineControlPoint* point = spline->InsertAfter(spline->ControlPoint(i - 1));
    if (!point) continue;
    // The next pass measures from the new point, so a long gap is cut piece by piece. With
    // maxDistance 10, a gap of 37 gets points at 10 and 20, and the remaining 17 is halved at
    // 28.5, which avoids a short leftover.
    point->transform()->SetPosition(d >= 2 * maxDistance ? a + (b - a).Normalized() * maxDistance : (a + b) / 2.0f);
  }
}
