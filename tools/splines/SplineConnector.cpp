/*
 * Joins splines end to end by moving control points from one to another. ConnectSplines walks the
 * source list, asks SearchConnectableSpline for a partner whose end is close enough, has
 * AddConnectSpline copy the partner's points over and then destroys the emptied-out object. The
 * connect type decides which ends are compared and in what order the points are copied, so the
 * search and the copy must be given the same type.
 */
#include "tools/splines/SplineConnector.h"

#include "core/util/QuarnetMethod.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tools/splines/SplineAdapter.h"

using engine::Spline;
using engine::SplineControlPoint;
using engine::Vector3;

void SplineConnector::Reflect(engine::TypeInfo& t) {
  t.Field("connectMaxOffset", &SplineConnector::connectMaxOffset)
      .Field("ignoreHeighOffset", &SplineConnector::ignoreHeighOffset)
      .Field("combineTheTwoConnectPointToOnePoint", &SplineConnector::combineTheTwoConnectPointToOnePoint)
      .Field("targetConnectType", &SplineConnector::targetConnectType)
      .Field("sourceSplineList", &SplineConnector::sourceSplineList)
      .Field("resultSplineList", &SplineConnector::resultSplineList);
  t.Method("Reset", &SplineConnector::Reset)
      .Method("AuthoringSetUp", &SplineConnector::Reset)
      .Method("ConnectSplines", &SplineConnector::ConnectSplines);
}

// Appends without clearing, so a second run lists the same splines again. ConnectSplines copes
// with such duplicates: the search skips the target itself, and a joined spline is cleared from
// all its entries.
void SplineConnector::Reset() {
  for (Spline* s : GetComponentsInChildren<Spline>(true)) sourceSplineList.emplace_back(s);
}

// The index stays put after a join, so a spline that has just grown is tried again with its new
// end: A takes B, then C if B's end met C. The walk ends because a join removes a spline and a
// miss moves on.
void SplineConnector::ConnectSplines() {
  auto forget = [this](Spline* gone) {
    for (auto& entry : sourceSplineList)
      if (entry.Get() == gone) entry = nullptr;
  };
  for (size_t i = 0; i < sourceSplineList.size();) {
    Spline* target = sourceSplineList[i].Get();
    if (!target) {
      ++i;
      continue;
    }
    Spline* found = SearchConnectableSpline(target, sourceSplineList, targetConnectType);
    if (!found) {
      ++i;
      continue;
    }
    Spline* kept = target;
    Spline* gone = found;
    // Swapping roles works when like ends meet, first to first or last to last, and then the
    // spline with more points is kept. In LastConnectFirst the target must stay, because the
    // points are added at its end and a swap would join the wrong ends.
    if (target->ControlPointCount() < found->ControlPointCount() &&
        targetConnectType != SplineConnectorType::LastConnectFirst) {
      kept = found;
      gone = target;
    }
    AddConnectSpline(kept, gone, combineTheTwoConnectPointToOnePoint, targetConnectType);
    // A destroy waits for the frame's end while the game runs: the entry goes now so the walk cannot meet it again.
    forget(gone);
    QuarnetMethod::DestroyObject(gone->gameObject());
  }
  // Emptied entries are removed after the walk, so the indices hold while it runs.
  QuarnetMethod::ClearNullItem(sourceSplineList);
}

// Returns the first match in list order, not the closest one.
Spline* SplineConnector::SearchConnectableSpline(Spline* target, const std::vector<engine::Ref<Spline>>& list,
                                                 SplineConnectorType type) {
  if (!target) return nullptr;
  SplineAdapter::ForceRefresh(target);
  SplineControlPoint* reference = type == SplineConnectorType::FirstConnectFirst ? target->FirstVisibleControlPoint()
                                                                                  : target->LastVisibleControlPoint();
  if (!reference) return nullptr;
  for (const auto& entry : list) {
    Spline* other = entry.Get();
    if (!other || other == target) continue;
    SplineAdapter::ForceRefresh(other);
    SplineControlPoint* compared = type == SplineConnectorType::LastConnectLast ? other->LastVisibleControlPoint()
                                                                                 : other->FirstVisibleControlPoint();
    if (!compared) continue;
    Vector3 difference = reference->transform()->position() - compared->transform()->position();
    // With height ignored, an offset of (0.3, 4, 0.3) counts as about 0.42 and passes the default
    // limit of 0.5. The comparison is strict, so exactly 0.5 does not.
    if (ignoreHeighOffset) difference.y = 0;
    if (difference.Magnitude() < connectMaxOffset) {
      engine::Log::Info("Connect : " + target->gameObject()->name() + " --> " + other->gameObject()->name());
      return other;
    }
  }
  return nullptr;
}

void SplineConnector::AddConnectSpline(Spline* target, Spline* added, bool ignoreFirstPoint,
                                       SplineConnectorType type) {
  if (!target || !added) return;
  // Positions are gathered in world space because the two splines can have different local spaces.
  std::vector<Vector3> world;
  for (const auto& cp : added->ControlPoints())
    if (cp) world.push_back(cp->transform()->position());
  // Puts the point at the joint first: if P3 of P1, P2, P3 touches the target's end, the order
  // becomes P3, P2, P1. The erase below then drops P3, the duplicate of the target's own end
  // point.
  if (type == SplineConnectorType::LastConnectLast) std::reverse(world.begin(), world.end());
  if (ignoreFirstPoint && !world.empty()) world.erase(world.begin());
  if (type == SplineConnectorType::FirstConnectFirst) {
    for (const Vector3& p : world) {
      SplineControlPoint* point = target->InsertBefore(nullptr);
      if (point) point->transform()->SetPosition(p);
    }
    // The new points were moved through their transforms after being inserted, so the spline is
    // refreshed once they are all in place.
    SplineAdapter::ForceRefresh(target);
    return;
  }
  std::vector<Vector3> local;
  // Add is given points in the target's local space, unlike SetPosition above, which takes world
  // positions.
  for (const Vector3& p : world) local.push_back(target->ToLocalPosition(p));
  target->Add(local);
}
