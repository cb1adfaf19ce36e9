/*
 * Chooses where traffic goes after a road's last point. ContinuationOf looks up the junction on
 * that point's object and lets GetNextTarget draw from it; callers must handle a null result.
 */
#include "vehicles/traffic/TrafficPointInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Random.h"

void TrafficPointInfo::Reflect(engine::TypeInfo& t) { t.Field("nextSegments", &TrafficPointInfo::nextSegments); }

engine::SplineControlPoint* TrafficPointInfo::GetNextTarget() const {
  std::vector<engine::SplineControlPoint*> live;
  // Dead references are dropped before the draw: with one of three dead, the other two get an even
  // chance each.
  for (const auto& p : nextSegments)
    if (p) live.push_back(p.Get());
  if (live.empty()) return nullptr;
  return live[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(live.size())))];
}

engine::SplineControlPoint* TrafficPointInfo::ContinuationOf(const engine::SplineControlPoint* last,
                                                             std::string_view who) {
  const auto* info = last ? last->gameObject()->GetComponent<TrafficPointInfo>() : nullptr;
  engine::SplineControlPoint* next = info ? info->GetNextTarget() : nullptr;
  // A null `last`, a missing junction and an empty draw all end here; a null `last` is logged as
  // "?".
  if (!next)
    engine::Log::Error(std::string(who) + ": the road end " + (last ? last->gameObject()->name() : std::string("?")) +
                       " has no continuation");
  return next;
}
