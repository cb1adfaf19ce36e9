/*
 * Keeps the hinge's limit and motor settings, and reads its motion back from Bullet. A setting is
 * checked before it is stored, so a refused one leaves the old value and causes no rebuild; an
 * accepted one goes through Changed. The readings come from the live constraint and are 0 while
 * there is no Bullet hinge.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/Mathf.h"
#include "engine/physics/PhysicsEntries.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

void HingeJoint::Reflect(TypeInfo& t) {
  t.Field("useLimits", &HingeJoint::useLimits_);
  t.Field("limits", &HingeJoint::limits_);
  t.Field("useMotor", &HingeJoint::useMotor_);
  t.Field("motor", &HingeJoint::motor_);
}

void HingeJoint::SetUseLimits(bool value) {
  if (value == useLimits_) return;
  useLimits_ = value;
  Changed();
}

void HingeJoint::SetLimits(const JointLimits& value) {
  // Must precede the range test: comparisons with NaN are false, so NaN would pass it.
  if (!physics_checks::CheckFinite(this, "limits", value.min) ||
      !physics_checks::CheckFinite(this, "limits", value.max))
    return;
  if (value.min > value.max || value.min < -180 || value.max > 180) {
    physics_checks::Refuse(this, "limits", "need -180 <= min <= max <= 180");
    return;
  }
  limits_ = value;
  Changed();
}

void HingeJoint::SetUseMotor(bool value) {
  if (value == useMotor_) return;
  useMotor_ = value;
  Changed();
}

void HingeJoint::SetMotor(const JointMotor& value) {
  if (!physics_checks::CheckFinite(this, "motor", value.targetVelocity) ||
      !physics_checks::CheckNonNegative(this, "motor", value.force))
    return;
  motor_ = value;
  Changed();
}

float HingeJoint::angle() const {
  auto* j = physicsJoint() ? dynamic_cast<btHingeConstraint*>(physicsJoint()->constraint.get()) : nullptr;
  // The sign is flipped from Bullet's: 0.5 radians there reads as about -28.6 degrees here.
  return j ? -j->getHingeAngle() * Mathf::Rad2Deg : 0.0f;
}

float HingeJoint::velocity() const {
  auto* j = physicsJoint() ? dynamic_cast<btHingeConstraint*>(physicsJoint()->constraint.get()) : nullptr;
  if (!j) return 0;
  // Bullet's hinge turns about the z column of its frame, here carried into world space by body B.
  // Spins of 3 and 1 rad/s along it for B and A give 2 rad/s, about 114.6 degrees per second.
  btVector3 axis = j->getRigidBodyB().getWorldTransform().getBasis() * j->getBFrame().getBasis().getColumn(2);
  btVector3 w = j->getRigidBodyB().getAngularVelocity() - j->getRigidBodyA().getAngularVelocity();
  return w.dot(axis) * Mathf::Rad2Deg;
}

}  // namespace engine
