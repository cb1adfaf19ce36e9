/*
 * Looks up a hit's body and transform through its collider reference at call time, giving null
 * when that reference yields no collider.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = collider.Get();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  Collider* c = collider.Get();
  return c ? c->transform() : nullptr;
}

}  // namespace engine
