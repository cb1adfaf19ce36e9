#include "tools/utilities/SetGroundPosition.h"

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

engine::Vector3 SetGroundPosition::GetGroundPosition(const engine::Vector3& sourcePosition, float detectOffset,
                                                     int layerMask, GroundPositionType targetPositionType) {
  if (!(detectOffset > 0)) return sourcePosition;
  const engine::Vector3 origin = sourcePosition + engine::Vector3::Up() * detectOffset;
  const int mask = layerMask > 0 ? layerMask : engine::Physics::kAllLayers;
  const auto hits = engine::Physics::RaycastAll(origin, engine::Vector3::Down(), 2 * detectOffset, mask,
                                                engine::QueryTriggerInteraction::Ignore);
  bool found = false;
  engine::Vector3 best = sourcePosition;
  for (const auto& hit : hits) {
    const float y = hit.point.y;
    if (targetPositionType == GroundPositionType::Higher && y < sourcePosition.y) continue;
    if (targetPositionType == GroundPositionType::Lower && y > sourcePosition.y) continue;
    if (!found || y > best.y) {
      best = hit.point;
      found = true;
    }
  }
  return best;
}
