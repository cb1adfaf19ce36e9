#pragma once
// A sphere of `radius` around `center`; the largest axis of the object's scale applies.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  ENGINE_TYPE(SphereCollider, Collider)
 public:
  static void Reflect(TypeInfo& t);

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& value);
  float radius() const { return radius_; }
  void SetRadius(float value);

  ColliderShape Shape() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
};

}  // namespace engine
