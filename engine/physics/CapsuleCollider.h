#pragma once
// A capsule along one axis of the object (direction 0 x, 1 y, 2 z); `height` counts the end caps.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  ENGINE_TYPE(CapsuleCollider, Collider)
 public:
  static void Reflect(TypeInfo& t);

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& value);
  float radius() const { return radius_; }
  void SetRadius(float value);
  float height() const { return height_; }
  void SetHeight(float value);
  int direction() const { return direction_; }
  void SetDirection(int value);

  ColliderShape Shape() const override;

 private:
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int direction_ = 1;
};

}  // namespace engine
