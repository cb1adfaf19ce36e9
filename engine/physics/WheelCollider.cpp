/*
 * Stores a wheel's suspension, friction and drive inputs, and reports its ground contact and
 * visible pose. The setters check values and simply store them, without calling Changed(). The
 * readers at the end work from the grounded flag, hit, compression and spin angle, which nothing
 * in these methods updates.
 */
#include "engine/physics/WheelCollider.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/ShapeChecks.h"

namespace engine {

using physics_checks::CheckFinite;
using physics_checks::CheckNonNegative;

// Defaults are set before reflected fields can be filled in, so authored values replace them.
WheelCollider::WheelCollider() {
  suspensionSpring_.spring = 35000;
  suspensionSpring_.damper = 4500;
  suspensionSpring_.targetPosition = 0.5f;
  forwardFriction_ = WheelFrictionCurve{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  sidewaysFriction_ = WheelFrictionCurve{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
}

void WheelCollider::Reflect(TypeInfo& t) {
  t.Field("center", &WheelCollider::center_);
  t.Field("radius", &WheelCollider::radius_);
  t.Field("mass", &WheelCollider::mass_);
  t.Field("suspensionDistance", &WheelCollider::suspensionDistance_);
  t.Field("suspensionSpring", &WheelCollider::suspensionSpring_);
  t.Field("forwardFriction", &WheelCollider::forwardFriction_);
  t.Field("sidewaysFriction", &WheelCollider::sidewaysFriction_);
  t.Field("wheelDampingRate", &WheelCollider::wheelDampingRate_);
}

void WheelCollider::SetCenter(const Vector3& value) {
  if (CheckFinite(this, "center", value)) center_ = value;
}

void WheelCollider::SetRadius(float value) {
  if (!CheckNonNegative(this, "radius", value)) return;
  // The shared check lets zero through, so the radius needs this extra test.
  if (value == 0) {
    physics_checks::Refuse(this, "radius", "must be above 0");
    return;
  }
  radius_ = value;
}

void WheelCollider::SetMass(float value) {
  if (!CheckFinite(this, "mass", value)) return;
  if (value <= 0) {
    physics_checks::Refuse(this, "mass", "must be above 0");
    return;
  }
  mass_ = value;
}

void WheelCollider::SetSuspensionDistance(float value) {
  if (CheckNonNegative(this, "suspensionDistance", value)) suspensionDistance_ = value;
}

void WheelCollider::SetSuspensionSpring(const JointSpring& value) {
  // Any failed part refuses the whole spring, so old and new values never mix.
  if (!CheckNonNegative(this, "suspensionSpring", value.spring) ||
      !CheckNonNegative(this, "suspensionSpring", value.damper) ||
      !CheckFinite(this, "suspensionSpring", value.targetPosition))
    return;
  suspensionSpring_ = value;
  // The target is clamped to 0..1 rather than refused: 1.5 is stored as 1. NaN was already turned
  // away above, which matters because fmax would quietly turn it into 0.
  suspensionSpring_.targetPosition = std::fmin(1.0f, std::fmax(0.0f, value.targetPosition));
}

void WheelCollider::SetForwardFriction(const WheelFrictionCurve& value) {
  // Either failure keeps the entire old curve.
  if (CheckNonNegative(this, "forwardFriction", value.extremumValue) &&
      CheckNonNegative(this, "forwardFriction", value.stiffness))
    forwardFriction_ = value;
}

void WheelCollider::SetSidewaysFriction(const WheelFrictionCurve& value) {
  if (CheckNonNegative(this, "sidewaysFriction", value.extremumValue) &&
      CheckNonNegative(this, "sidewaysFriction", value.stiffness))
    sidewaysFriction_ = value;
}

void WheelCollider::SetWheelDampingRate(float value) {
  if (CheckNonNegative(this, "wheelDampingRate", value)) wheelDampingRate_ = value;
}

void WheelCollider::SetMotorTorque(float value) {
  if (CheckFinite(this, "motorTorque", value)) motorTorque_ = value;
}

void WheelCollider::SetBrakeTorque(float value) {
  // A negative brake torque becomes 0 without an error; only non-finite values are refused.
  if (CheckFinite(this, "brakeTorque", value)) brakeTorque_ = std::fmax(0.0f, value);
}

void WheelCollider::SetSteerAngle(float value) {
  if (CheckFinite(this, "steerAngle", value)) steerAngle_ = value;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  // Off the ground, the caller's hit is left untouched, so the return value must be checked first.
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  Transform* t = transform();
  // Compression shortens the drop below the centre: a distance of 0.3 compressed by 0.1 puts the
  // wheel 0.2 down the object's up axis. In the air the suspension hangs at full length, whatever
  // compression_ holds.
  float extension = suspensionDistance_ - compression_;
  if (!grounded_) extension = suspensionDistance_;
  position = t->TransformPoint(center_) - t->up() * extension;
  // The order matters: spin applies first, about the wheel's own X axis, then steering turns that
  // axle, then the object's rotation. Swapping the last two would make the steering axis roll with
  // the wheel.
  rotation = t->rotation() * Quaternion::Euler(0, steerAngle_, 0) * Quaternion::Euler(spinAngle_, 0, 0);
}

}  // namespace engine
