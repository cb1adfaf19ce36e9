/*
 * Repeats the engine's ray cast until it meets a collider of the wanted kind or finds nothing
 * more. One overload holds the loop; the others fill in an infinite distance, the default layers
 * or a throwaway hit and pass the call on. CheckColliderType decides whether a hit counts or is
 * stepped over.
 */
#include "tools/utilities/PhysicsCast.h"

#include <cmath>

#include "engine/physics/Collider.h"

bool PhysicsCast::CheckColliderType(const engine::Collider* collider, ColliderType type) {
  // A missing collider matches no kind, not even BothTriggerAndCollider.
  if (!collider) return false;
  switch (type) {
    case ColliderType::BothTriggerAndCollider:
      return true;
    case ColliderType::OnlyTrigger:
      return collider->isTrigger();
    case ColliderType::OnlyCollider:
      return !collider->isTrigger();
  }
  // Reached only by a value outside the enum.
  return false;
}

bool PhysicsCast::Raycast(const engine::Vector3& origin, const engine::Vector3& direction, engine::RaycastHit& hit,
                          float maxDistance, int layerMask, ColliderType type) {
  const engine::Vector3 step = direction.Normalized();
  // A direction without length cannot be followed, so it counts as a miss.
  if (step == engine::Vector3{}) return false;
  engine::Vector3 from = origin;
  float travelled = 0;
  float left = maxDistance;
  // Each skipped hit moves the start at least nextCastIntervalDistance on, so the loop ends.
  while (!(left < 0)) {
    // Kept apart from the caller's hit, which is written only on success and so never shows a
    // skipped collider.
    engine::RaycastHit found;
    if (!engine::Physics::Raycast(from, step, found, left, layerMask)) return false;
    if (CheckColliderType(found.collider.Get(), type)) {
      hit = found;
      // The engine measures from the latest start, so the way already covered is added. Looking
      // for solids with a trigger at 2 and a wall at 5, the second cast starts at 2.001, finds the
      // wall at 2.999 and reports 5.
      hit.distance = travelled + found.distance;
      return true;
    }
    // Includes the small gap, so that travelled stays the distance between the origin and the new
    // start.
    const float advance = found.distance + nextCastIntervalDistance;
    // Starting on the skipped surface itself could find it again; a larger gap, though, can step
    // over a thin collider close behind it.
    from = found.point + step * nextCastIntervalDistance;
    travelled += advance;
    if (std::isfinite(left)) left -= found.distance;
  }
  return false;
}

bool PhysicsCast::Raycast(const engine::Ray& ray, engine::RaycastHit& hit, float maxDistance, int layerMask,
                          ColliderType type) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, type);
}

// Answers only whether something was hit; the details are dropped.
bool PhysicsCast::Raycast(const engine::Ray& ray, ColliderType type) {
  engine::RaycastHit hit;
  return Raycast(ray, hit, engine::Physics::kInfinity, engine::Physics::kDefaultRaycastLayers, type);
}
bool PhysicsCast::Raycast(const engine::Ray& ray, engine::RaycastHit& hit, ColliderType type) {
  return Raycast(ray, hit, engine::Physics::kInfinity, engine::Physics::kDefaultRaycastLayers, type);
}
// The number before the type is a distance, even when given as an integer; a layer mask needs the
// form that takes both.
bool PhysicsCast::Raycast(const engine::Ray& ray, float maxDistance, ColliderType type) {
  engine::RaycastHit hit;
  return Raycast(ray, hit, maxDistance, engine::Physics::kDefaultRaycastLayers, type);
}
bool PhysicsCast::Raycast(const engine::Ray& ray, engine::RaycastHit& hit, float maxDistance, ColliderType type) {
  return Raycast(ray, hit, maxDistance, engine::Physics::kDefaultRaycastLayers, type);
}
bool PhysicsCast::Raycast(const engine::Ray& ray, float maxDistance, int layerMask, ColliderType type) {
  engine::RaycastHit hit;
  return Raycast(ray, hit, maxDistance, layerMask, type);
}
bool PhysicsCast::Raycast(const engine::Vector3& origin, const engine::Vector3& direction, ColliderType type) {
  engine::RaycastHit hit;
  return Raycast(origin, direction, hit, engine::Physics::kInfinity, engine::Physics::kDefaultRaycastLayers, type);
}
bool PhysicsCast::Raycast(const engine::Vector3& origin, const engine::Vector3& direction, engine::RaycastHit& hit,
                          ColliderType type) {
  return Raycast(origin, direction, hit, engine::Physics::kInfinity, engine::Physics::kDefaultRaycastLayers, type);
}
bool PhysicsCast::Raycast(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                          ColliderType type) {
  engine::RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, engine::Physics::kDefaultRaycastLayers, type);
}
bool PhysicsCast::Raycast(const engine::Vector3& origin, const engine::Vector3& direction, engine::RaycastHit& hit,
                          float maxDistance, ColliderType type) {
  return Raycast(origin, direction, hit, maxDistance, engine::Physics::kDefaultRaycastLayers, type);
}
// The full form without a hit: the caller sets both distance and layers.
bool PhysicsCast::Raycast(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                          int layerMask, ColliderType type) {
  engine::RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance, layerMask, type);
}
