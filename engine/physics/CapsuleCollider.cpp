/*
 * Guards and reflects a capsule's dimensions and axis, and Shape() copies them into a fresh
 * ColliderShape. Each setter checks only its own value, stores it and then calls Changed(); a
 * refused value leaves the field as it was.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/ShapeChecks.h"

namespace engine {

void CapsuleCollider::Reflect(TypeInfo& t) {
  t.Field("center", &CapsuleCollider::center_);
  t.Field("radius", &CapsuleCollider::radius_);
  t.Field("height", &CapsuleCollider::height_);
  t.Field("direction", &CapsuleCollider::direction_);
}

void CapsuleCollider::SetCenter(const Vector3& value) {
  if (!physics_checks::CheckFinite(this, "center", value)) return;
  center_ = value;
  Changed();
}

void CapsuleCollider::SetRadius(float value) {
  if (!physics_checks::CheckNonNegative(this, "radius", value)) return;
  radius_ = value;
  Changed();
}

void CapsuleCollider::SetHeight(float value) {
  if (!physics_checks::CheckNonNegative(this, "height", value)) return;
  height_ = value;
  Changed();
}

void CapsuleCollider::SetDirection(int value) {
  // Shape() passes this index on as it is, so -1 or 3 is stopped here and the previous axis stays.
  if (value < 0 || value > 2) {
    physics_checks::Refuse(this, "direction", "must be 0 (x), 1 (y) or 2 (z)");
    return;
  }
  direction_ = value;
  Changed();
}

ColliderShape CapsuleCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  s.direction = direction_;
  return s;
}

}  // namespace engine
