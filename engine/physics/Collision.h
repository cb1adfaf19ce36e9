#pragma once
// A contact reported to OnCollisionEnter / Stay / Exit, seen from the receiving side: `collider` is the other one.
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // points towards the receiving side
  float separation = 0;
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
};

class Collision {
 public:
  Ref<Collider> collider;    // the other collider
  Ref<Rigidbody> rigidbody;  // the other collider's body, or none
  Vector3 relativeVelocity;  // the other side's velocity relative to the receiving side
  Vector3 impulse;
  std::vector<ContactPoint> contacts;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
