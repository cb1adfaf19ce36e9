/*
 * Resolves the stored collider reference on every call, so both lookups give null once it no
 * longer resolves.
 */
#include "engine/physics/Collision.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

GameObject* Collision::gameObject() const {
  Collider* c = collider.Get();
  return c ? c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
  Collider* c = collider.Get();
  return c ? c->transform() : nullptr;
}

}  // namespace engine
