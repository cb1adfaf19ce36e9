#pragma once
// What a ray or sweep hit.
#include "engine/core/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Ref<Collider> collider;
  int triangleIndex = -1;

  Rigidbody* rigidbody() const;
  Transform* transform() const;  // the collider's transform
};

}  // namespace engine
