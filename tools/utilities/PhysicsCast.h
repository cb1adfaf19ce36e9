#pragma once
// Ray casts that look through colliders of the unwanted kind (solid ones or trigger volumes) and report the first
// collider of the wanted kind. After a skipped hit the cast goes on from just past it, for what is left of the
// maximum distance, so every form stops where its maximum distance ends.
#include "engine/core/Ray.h"
#include "engine/object/Enum.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

class PhysicsCast {
 public:
  enum class ColliderType { BothTriggerAndCollider = 0, OnlyTrigger = 1, OnlyCollider = 2 };
  ENGINE_NESTED_ENUM(ColliderType, BothTriggerAndCollider, OnlyTrigger, OnlyCollider)

  static constexpr float kNoLimit = engine::Physics::kInfinity;
  // How far past a skipped hit the next cast starts.
  static inline float nextCastIntervalDistance = 0.001f;

  static bool CheckColliderType(const engine::Collider* collider, ColliderType type);

  // The hit's distance is counted from the first cast's origin.
  static bool Raycast(const engine::Ray& ray, ColliderType type);
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hit, ColliderType type);
  static bool Raycast(const engine::Ray& ray, float maxDistance, ColliderType type);
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hit, float maxDistance, ColliderType type);
  static bool Raycast(const engine::Ray& ray, float maxDistance, int layerMask, ColliderType type);
  static bool Raycast(const engine::Ray& ray, engine::RaycastHit& hit, float maxDistance, int layerMask,
                      ColliderType type);
  static bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction, ColliderType type);
  static bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction, engine::RaycastHit& hit,
                      ColliderType type);
  static bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                      ColliderType type);
  static bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction, engine::RaycastHit& hit,
                      float maxDistance, ColliderType type);
  static bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                      int layerMask, ColliderType type);
  static bool Raycast(const engine::Vector3& origin, const engine::Vector3& direction, engine::RaycastHit& hit,
                      float maxDistance, int layerMask, ColliderType type);
};
