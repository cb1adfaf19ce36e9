#pragma once
// A capsule moved by Move(): it slides along walls, climbs steps up to stepOffset, walks slopes up to slopeLimit and
// reports whether it stands on something. Bodies meet it as a solid capsule; only Move() moves it.
#include "engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : int { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasFlag(CollisionFlags set, CollisionFlags flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class CharacterController : public Collider {
  ENGINE_TYPE(CharacterController, Collider)
 public:
  static void Reflect(TypeInfo& t);

  const Vector3& center() const { return center_; }
  void SetCenter(const Vector3& value);
  float radius() const { return radius_; }
  void SetRadius(float value);
  float height() const { return height_; }
  void SetHeight(float value);
  float slopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees);
  float stepOffset() const { return stepOffset_; }
  void SetStepOffset(float value);
  float skinWidth() const { return skinWidth_; }
  void SetSkinWidth(float value);

  // Moves by `motion` (world units), stopping at and sliding along what it meets. Non-finite motion is refused.
  CollisionFlags Move(const Vector3& motion);
  bool isGrounded() const { return grounded_; }
  CollisionFlags collisionFlags() const { return flags_; }
  Vector3 velocity() const { return velocity_; }

  ColliderShape Shape() const override;

 private:
  friend class PhysicsWorld;
  Vector3 center_;
  float radius_ = 0.5f;
  float height_ = 2.0f;
  float slopeLimit_ = 45.0f;
  float stepOffset_ = 0.3f;
  float skinWidth_ = 0.08f;
  bool grounded_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  Vector3 velocity_;
};

}  // namespace engine
