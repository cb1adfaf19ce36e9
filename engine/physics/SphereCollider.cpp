/*
 * Stores a sphere's centre and radius, reporting accepted changes through Changed(), and describes
 * them as a ColliderShape on request.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/ShapeChecks.h"

namespace engine {

void SphereCollider::Reflect(TypeInfo& t) {
  t.Field("center", &SphereCollider::center_);
  t.Field("radius", &SphereCollider::radius_);
}

void SphereCollider::SetCenter(const Vector3& value) {
  if (!physics_checks::CheckFinite(this, "center", value)) return;
  center_ = value;
  Changed();
}

void SphereCollider::SetRadius(float value) {
  // Zero is accepted; a negative or non-finite radius is logged and the old one stays.
  if (!physics_checks::CheckNonNegative(this, "radius", value)) return;
  radius_ = value;
  Changed();
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.center = center_;
  s.radius = radius_;
  return s;
}

}  // namespace engine
