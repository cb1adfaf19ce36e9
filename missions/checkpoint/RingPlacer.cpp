/*
 * Places rings one after another along the roads, with Target as the thread between them:
 * IntTarget sets it to a start point and each finished walk moves it to the end of its stretch,
 * where the next walk begins. The ring is created first, then the walk looks for its place, and
 * the subclass's GetNextPointOver puts it there. A failed walk destroys the new ring and leaves
 * Target where it was.
 */
#include "missions/checkpoint/RingPlacer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "missions/checkpoint/Ring.h"
#include "vehicles/traffic/TrafficPointInfo.h"

namespace {
// Steps without any distance covered before a walk counts as going nowhere.
constexpr int kMaxIdleSteps = 1000;
// Road ends passed one after another (continuations that are themselves road ends) before giving up.
constexpr int kMaxJunctionHops = 64;
}  // namespace

void RingPlacer::Reflect(engine::TypeInfo& t) {
  t.Field("roads", &RingPlacer::roads);
  t.Field("ringPrefab", &RingPlacer::ringPrefab);
  t.Field("creatPointDistance", &RingPlacer::creatPointDistance);
  t.Method("Creat", &RingPlacer::Creat);
  t.Method("ClearPoints", &RingPlacer::ClearPoints);
}

void RingPlacer::IntTarget(engine::Transform* startPoint) {
  // Cleared first, so a failed search leaves no old point behind and CreatRandomPoints then places
  // nothing.
  Target = nullptr;
  if (!startPoint) return;
  const engine::Vector3 from = startPoint->position();
  for (auto& road : roads) {
    if (!road) continue;
    road->Refresh();
    // The first point in range wins, not the nearest: within a radius of 100, a point 80 m away
    // that comes earlier in the list is taken before one 20 m away.
    for (engine::SplineControlPoint* p : road->Segments())
      if (engine::Vector3::Distance(p->transform()->position(), from) < StartRadius()) {
        Target = engine::Ref<engine::SplineControlPoint>(p);
        return;
      }
  }
  engine::Log::Error(gameObject()->name() + ": no road point within " +
                         std::to_string(static_cast<int>(StartRadius())) + " m of " + startPoint->gameObject()->name() +
                         ", no ring",
                     name());
}

engine::SplineControlPoint* RingPlacer::GetNextSegment(engine::SplineControlPoint* p) {
  // A continuation may itself be the last point of its road, so the search repeats until it
  // reaches a point with a successor.
  for (int hops = 0; p && p->IsLastControlPoint(); ++hops) {
    if (hops == kMaxJunctionHops) {
      engine::Log::Error(gameObject()->name() + ": the road ends at " + p->gameObject()->name() + " lead nowhere",
                         name());
      return nullptr;
    }
    p = TrafficPointInfo::ContinuationOf(p, gameObject()->name());
  }
  return p ? p->NextControlPoint() : nullptr;
}

void RingPlacer::CreatRandomPoints(float distance) {
  if (!Target) return;  // the start search has said why
  engine::GameObject* g = ringPrefab ? engine::Instantiate(ringPrefab, transform()) : nullptr;
  Ring* ring = g ? g->GetComponent<Ring>() : nullptr;
  if (!ring) {
    engine::Log::Error(gameObject()->name() + ": the ring template has no Ring, no ring", name());
    if (g) engine::Destroy(g);
    return;
  }
  g->SetName("RingPoint");
  nowRing = engine::Ref<Ring>(ring);
  // The pointer names a virtual method, so the call through it runs the subclass's override.
  GetNextPoint(distance, &RingPlacer::GetNextPointOver);
}

void RingPlacer::GetNextPoint(float distance, void (RingPlacer::*callback)()) {
  engine::SplineControlPoint* p = Target.Get();
  WalkStarts(p);
  float walked = 0;
  int idle = 0;
  // The walk stops at the first point at or past the distance: with points 30 m apart, a distance
  // of 100 ends at 120 m. A distance of 0 or less takes no step, and the ring stands at the
  // present Target.
  while (p && walked < distance) {
    engine::SplineControlPoint* q = GetNextSegment(p);
    if (!q) break;
    // At a road's end `q` lies on the continuing road, so this straight step also spans the
    // junction.
    const float step = engine::Vector3::Distance(p->transform()->position(), q->transform()->position());
    walked += step;
    p = q;
    // Only steps of zero length in a row add up; without this limit a loop of points in one place
    // would never end.
    if (step > 0) {
      idle = 0;
    } else if (++idle == kMaxIdleSteps) {
      engine::Log::Error(gameObject()->name() + ": the walk makes no progress at " + p->gameObject()->name(), name());
      p = nullptr;
    }
  }
  // A walk cut short by a missing next point still has `p` set, so the distance has to be checked
  // as well.
  if (!p || walked < distance) {
    // The ring was made for this stretch: without an end to stand at it goes again.
    if (Ring* ring = nowRing.Get()) engine::Destroy(ring->gameObject());
    nowRing = nullptr;
    return;
  }
  // Set before the callback, which reads Target to place the ring.
  Target = engine::Ref<engine::SplineControlPoint>(p);
  (this->*callback)();
}

void RingPlacer::ClearPoints() {
  for (Ring* ring : GetComponentsInChildren<Ring>(true)) engine::DestroyImmediate(ring->gameObject());
}
