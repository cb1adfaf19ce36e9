/*
 * Keeps the settings of a character's capsule and hands the movement itself to PhysicsWorld.
 * Setters for values that Shape() reports call Changed() after storing them; those for slope, step
 * and skin only store, as Shape() does not carry them.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

void CharacterController::Reflect(TypeInfo& t) {
  t.Field("center", &CharacterController::center_);
  t.Field("radius", &CharacterController::radius_);
  t.Field("height", &CharacterController::height_);
  t.Field("slopeLimit", &CharacterController::slopeLimit_);
  t.Field("stepOffset", &CharacterController::stepOffset_);
  t.Field("skinWidth", &CharacterController::skinWidth_);
}

void CharacterController::SetCenter(const Vector3& value) {
  if (!physics_checks::CheckFinite(this, "center", value)) return;
  center_ = value;
  Changed();
}

void CharacterController::SetRadius(float value) {
  if (!physics_checks::CheckNonNegative(this, "radius", value)) return;
  radius_ = value;
  Changed();
}

void CharacterController::SetHeight(float value) {
  if (!physics_checks::CheckNonNegative(this, "height", value)) return;
  height_ = value;
  Changed();
}

void CharacterController::SetSlopeLimit(float degrees) {
  if (!physics_checks::CheckFinite(this, "slopeLimit", degrees)) return;
  // Out-of-range angles are clamped, not refused: 120 becomes 90 and -5 becomes 0. The finite
  // check has to come first, since NaN fails both comparisons and would be stored.
  slopeLimit_ = degrees < 0 ? 0 : degrees > 90 ? 90 : degrees;
}

void CharacterController::SetStepOffset(float value) {
  if (physics_checks::CheckNonNegative(this, "stepOffset", value)) stepOffset_ = value;
}

void CharacterController::SetSkinWidth(float value) {
  if (physics_checks::CheckNonNegative(this, "skinWidth", value)) skinWidth_ = value;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
  // PhysicsWorld is a friend of this class, so it can reach the private grounded, flags and
  // velocity state.
  return PhysicsWorld::Get().MoveCharacter(this, motion);
}

ColliderShape CharacterController::Shape() const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  s.height = height_;
  // Always the y axis; unlike CapsuleCollider there is no field to choose another.
  s.direction = 1;
  return s;
}

}  // namespace engine
