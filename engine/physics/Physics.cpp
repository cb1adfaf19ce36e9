/*
 * A static front for the physics world that keeps no state of its own. Each call fetches the world
 * anew and forwards its arguments, apart from GetIgnoreCollision, which asks the collider itself.
 * Optional outputs become pointers on the way, and a line between two points becomes a ray with a
 * length.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Passes null for the hit, for callers who need only a yes or no.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
  Vector3 d = end - start;
  // The direction stays unnormalised and its length becomes the distance limit, so the ray ends at
  // `end`: from the origin to (0, 3, 4) it reaches 5. The two points must differ, since a ray's
  // direction must not be zero.
  return PhysicsWorld::Get().Raycast(start, d, &hit, d.Magnitude(), layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

// By default this covers all layers, including layer 2, which the default mask of the ray and
// sphere casts leaves out.
std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().OverlapSphere(position, radius, layerMask, triggers);
}

// Takes half sizes: (1, 2, 3) stands for a box of 2 by 4 by 6.
std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vector3& value) { PhysicsWorld::Get().SetGravity(value); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().SetQueriesHitTriggers(value); }
// Called with just two layers it switches their collisions off; pass false to switch them on
// again.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}
void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) { PhysicsWorld::Get().IgnoreCollision(a, b, ignore); }
// Reads the list kept on `a`, so no world is needed. A null on either side gives false: `a` is
// tested here, `b` inside IgnoresCollisionWith.
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) { return a && a->IgnoresCollisionWith(b); }

}  // namespace engine
