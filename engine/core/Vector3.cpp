/*
 * Implements the Vector3 operations that turn, smooth or orthogonalise vectors. Slerp and
 * RotateTowards split their inputs into length and unit direction, rotate the direction about an
 * axis from TurnAxis and then scale it by the new length. Inputs too short to have a direction
 * fall back to straight-line movement. SmoothDamp keeps its state in the caller's velocity.
 */
#include "engine/core/Vector3.h"

namespace engine {

namespace {

// Any unit vector perpendicular to direction (which must be unit length).
Vector3 AnyPerpendicular(Vector3 direction) {
  // The helper must not be nearly parallel to direction, or the cross product would vanish. Below
  // 0.9 the product with Right is at least about 0.43 long; otherwise y is at most about 0.44 and
  // Up is the better choice.
  const Vector3 helper = std::fabs(direction.x) < 0.9f ? Vector3::Right() : Vector3::Up();
  return Vector3::Cross(direction, helper).Normalized();
}

// Rotates a unit direction about a unit axis perpendicular to it.
Vector3 RotateAboutPerpendicular(Vector3 direction, Vector3 axis, float radians) {
  // Rodrigues' rotation formula without its third term, which is zero because the axis is
  // perpendicular to direction.
  return direction * std::cos(radians) + Vector3::Cross(axis, direction) * std::sin(radians);
}

// Axis that turns from towards to; a perpendicular one when they are opposite or equal.
Vector3 TurnAxis(Vector3 from, Vector3 to) {
  const Vector3 axis = Vector3::Cross(from, to);
  // For unit inputs this is the sine of the angle between them, so it vanishes at both 0 and 180
  // degrees.
  const float length = axis.Magnitude();
  return length > 1e-6f ? axis / length : AnyPerpendicular(from);
}

}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
  const float lengthA = a.Magnitude();
  const float lengthB = b.Magnitude();
  if (lengthA < 1e-5f || lengthB < 1e-5f) {
    return LerpUnclamped(a, b, t);
  }
  const Vector3 directionA = a / lengthA;
  const Vector3 directionB = b / lengthB;
  const float angle = std::acos(Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f));
  const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
  if (angle < 1e-5f) {
    return LerpUnclamped(directionA, directionB, t).Normalized() * length;
  }
  const Vector3 axis = TurnAxis(directionA, directionB);
  // Halfway from (1, 0, 0) to (0, 3, 0) the angle is 45 degrees and the length 2, giving about
  // (1.41, 1.41, 0).
  return RotateAboutPerpendicular(directionA, axis, angle * t) * length;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  const float lengthCurrent = current.Magnitude();
  const float lengthTarget = target.Magnitude();
  if (lengthCurrent < 1e-5f || lengthTarget < 1e-5f) {
    return MoveTowards(current, target, maxMagnitudeDelta);
  }
  const Vector3 directionCurrent = current / lengthCurrent;
  const Vector3 directionTarget = target / lengthTarget;
  const float angle = std::acos(Mathf::Clamp(Dot(directionCurrent, directionTarget), -1.0f, 1.0f));
  const float length = Mathf::MoveTowards(lengthCurrent, lengthTarget, maxMagnitudeDelta);
  if (angle <= maxRadiansDelta) {
    return directionTarget * length;
  }
  const Vector3 axis = TurnAxis(directionCurrent, directionTarget);
  return RotateAboutPerpendicular(directionCurrent, axis, maxRadiansDelta) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
  // The same critically damped spring as Mathf::SmoothDamp, with the speed limit on the vector's length.
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: for x = 1 it gives 1 / 2.715, about 0.368.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 originalTarget = target;
  // Limiting the distance limits the speed. With an infinite maxSpeed the vector passes through
  // unchanged.
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;
  // A positive product means the step went past the real target, so it stops there and drops the
  // velocity to avoid swinging back.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = Zero();
  }
  return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
  normal = normal.Normalized();
  if (normal == Zero()) {
    normal = Forward();
  }
  // normal must already be final here, since the projection removes the part of tangent along it.
  // A tangent parallel to normal leaves nothing and takes the fallback.
  tangent = ProjectOnPlane(tangent, normal).Normalized();
  if (tangent == Zero()) {
    tangent = AnyPerpendicular(normal);
  }
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
  OrthoNormalize(normal, tangent);
  // Removing tangent cannot bring back a part along normal, as the two are perpendicular. The
  // binormal keeps the side it was given, so the three axes may have either handedness.
  binormal = ProjectOnPlane(ProjectOnPlane(binormal, normal), tangent).Normalized();
  if (binormal == Zero()) {
    binormal = Cross(normal, tangent);
  }
}

}  // namespace engine
