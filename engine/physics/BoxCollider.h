#pragma once
// A box of `size` around `center`, in the object's axes and scale.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  ENGINE_TYPE(BoxCollider, Collider)
 public:
  static void Reflect(TypeInfo& t);

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& value);
  const Vector3& size() const { return size_; }
  // Negative or non-finite sizes are refused; a zero size is kept (the world skips the shape and says so).
  void SetSize(const Vector3& value);

  ColliderShape Shape() const override;

 private:
  Vector3 center_;
  Vector3 size_ = Vector3::One();
};

}  // namespace engine
