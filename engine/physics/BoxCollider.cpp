/*
 * Guards and reflects a box's center and size: a setter whose check fails returns before the field
 * is written and before Changed() runs, and Shape() copies both fields into a fresh ColliderShape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ShapeChecks.h"

namespace engine {

void BoxCollider::Reflect(TypeInfo& t) {
  t.Field("center", &BoxCollider::center_);
  t.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetCenter(const Vector3& value) {
  if (!physics_checks::CheckFinite(this, "center", value)) return;
  center_ = value;
  Changed();
}

void BoxCollider::SetSize(const Vector3& value) {
  if (!physics_checks::CheckNonNegative(this, "size", value)) return;
  size_ = value;
  Changed();
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = center_;
  s.size = size_;
  return s;
}

}  // namespace engine
