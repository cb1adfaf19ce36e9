/*
 * Converts rotations between quaternions, Euler angles, angle and axis, and look directions, and
 * blends between them. Public angles are in degrees and are halved into radians inside, since a
 * quaternion stores the sine and cosine of half its turn. A quaternion and its negation mean the
 * same rotation, so the blending and angle functions allow for the sign. Slerp and RotateTowards
 * both end in SlerpUnclamped, which hands nearly equal inputs to LerpUnclamped. Inputs without a
 * usable direction or length fall back to identity.
 */
#include "engine/core/Quaternion.h"

namespace engine {

namespace {

// Degrees in [0, 360), folding the 360 that rounding can produce back to 0.
float WrapDegrees(double degrees) {
  // fmod keeps the sign of its input, so -450 becomes -90 and the next step lifts it to 270.
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) {
    wrapped += 360.0;
  }
  float result = static_cast<float>(wrapped);
  if (result >= 360.0f) {
    result = 0.0f;
  }
  return result;
}

// Rotation whose matrix has the given (orthonormal) columns.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m01 = up.x, m02 = forward.x;
  const float m10 = right.y, m11 = up.y, m12 = forward.y;
  const float m20 = right.z, m21 = up.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  const float halfX = xDegrees * Mathf::Deg2Rad * 0.5f;
  const float halfY = yDegrees * Mathf::Deg2Rad * 0.5f;
  const float halfZ = zDegrees * Mathf::Deg2Rad * 0.5f;
  // sin(±0) is ±0 and cos(±0) is 1 exactly: the zero angles most turns have (a wheel's spin, a heading) skip the
  // library's calls.
  auto sine = [](float a) { return a == 0.0f ? a : std::sin(a); };
  auto cosine = [](float a) { return a == 0.0f ? 1.0f : std::cos(a); };
  const Quaternion aboutX(sine(halfX), 0.0f, 0.0f, cosine(halfX));
  const Quaternion aboutY(0.0f, sine(halfY), 0.0f, cosine(halfY));
  const Quaternion aboutZ(0.0f, 0.0f, sine(halfZ), cosine(halfZ));
  // The rightmost factor turns first, so this order of products is what EulerAngles relies on when
  // it reads the matrix back.
  return aboutY * aboutX * aboutZ;
}

Vector3 Quaternion::EulerAngles() const {
  // Rotation matrix of R = Ry * Rx * Rz, read back: m12 = -sin(x), m02/m22 give y, m10/m11 give z.
  const Quaternion q = Normalized();
  const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
  const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double m02 = 2.0 * (qx * qz + qw * qy);
  const double m10 = 2.0 * (qx * qy + qw * qz);
  const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double m12 = 2.0 * (qy * qz - qw * qx);
  const double m20 = 2.0 * (qx * qz - qw * qy);
  const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  // The root is not negative, so x comes out between -90 and 90 before wrapping: a pitch of -30 is
  // reported as 330. Using atan2 also stays accurate near 90, where an arcsine would lose digits.
  const double cosX = std::sqrt(m02 * m02 + m22 * m22);
  const double radiansX = std::atan2(-m12, cosX);
  double radiansY = 0.0;
  double radiansZ = 0.0;
  if (cosX > 1e-4) {
    radiansY = std::atan2(m02, m22);
    radiansZ = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
    radiansY = std::atan2(-m20, m00);
  }
  constexpr double toDegrees = 180.0 / 3.14159265358979323846;
  return {WrapDegrees(radiansX * toDegrees), WrapDegrees(radiansY * toDegrees), WrapDegrees(radiansZ * toDegrees)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  // Without an axis there is nothing to turn about, whatever the angle.
  if (unit == Vector3::Zero()) {
    return Identity();
  }
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  const Quaternion q = Normalized();
  // Rounding can leave w just outside -1..1, where acos would give NaN.
  const float cosine = Mathf::Clamp(q.w, -1.0f, 1.0f);
  // Set before the early return below, so angle is filled in even when the axis falls back. w =
  // 0.5 gives 2 * 60 = 120 degrees.
  angle = 2.0f * std::acos(cosine) * Mathf::Rad2Deg;
  const float s = std::sqrt(Mathf::Max(0.0f, 1.0f - cosine * cosine));
  if (s < 1e-6f) {
    axis = Vector3::Right();
    return;
  }
  axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) {
    return Identity();
  }
  // up need not be unit length or perpendicular to forward; the second cross product below
  // rebuilds a true up. A zero up also takes the fallback branch.
  const Vector3 right = Vector3::Cross(up, f);
  if (right.SqrMagnitude() < 1e-12f) {
    // Up is parallel to forward: any roll will do, take the shortest turn from +z.
    return FromToRotation(Vector3::Forward(), f);
  }
  const Vector3 r = right.Normalized();
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a == Vector3::Zero() || b == Vector3::Zero()) {
    return Identity();
  }
  const float cosine = Vector3::Dot(a, b);
  if (cosine >= 1.0f - 1e-6f) {
    return Identity();
  }
  // For opposite vectors the cross product and 1 + cosine both vanish, so the general formula has
  // no axis. Any perpendicular axis works for the half turn, and the helper is chosen so it is not
  // close to parallel to a.
  if (cosine <= -1.0f + 1e-6f) {
    const Vector3 helper = std::fabs(a.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    const Vector3 axis = Vector3::Cross(a, helper).Normalized();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  const Vector3 axis = Vector3::Cross(a, b);
  // The cross product has length sin(t) and w is 1 + cos(t), which are in the same ratio as
  // sin(t/2) and cos(t/2); normalising finishes the job without trigonometry. At 90 degrees both
  // are 1 and become 0.707.
  return Normalize({axis.x, axis.y, axis.z, 1.0f + cosine});
}

// Dividing the conjugate by the squared length also inverts quaternions that are not unit length:
// (0, 0, 0, 2) gives w = 2 / 4 = 0.5.
Quaternion Quaternion::Inverse(Quaternion rotation) {
  const float sqrMagnitude = Dot(rotation, rotation);
  if (sqrMagnitude < 1e-20f) {
    return Identity();
  }
  return {-rotation.x / sqrMagnitude, -rotation.y / sqrMagnitude, -rotation.z / sqrMagnitude,
          rotation.w / sqrMagnitude};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float cosine = Dot(a, b);
  if (cosine < 0.0f) {
    // q and -q are the same rotation: take the short way round.
    b = {-b.x, -b.y, -b.z, -b.w};
    cosine = -cosine;
  }
  // Near 1 the sine below approaches zero and the weights would be a ratio of tiny numbers; over
  // so small an arc the linear blend is practically the same.
  if (cosine > 0.9995f) {
    return LerpUnclamped(a, b, t);
  }
  const float angle = std::acos(Mathf::Min(cosine, 1.0f));
  const float sine = std::sin(angle);
  const float weightA = std::sin((1.0f - t) * angle) / sine;
  const float weightB = std::sin(t * angle) / sine;
  return Normalize({a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB, a.z * weightA + b.z * weightB,
                    a.w * weightA + b.w * weightB});
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  const float s = 1.0f - t;
  return Normalize({a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t});
}

// Takes the share of the arc that the step covers: 30 of 90 degrees gives t = 1/3, and the upper
// cap prevents overshoot. A negative step has no lower cap and turns away from the target.
Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Also avoids dividing by zero, and lands exactly on the target.
  if (angle == 0.0f) {
    return to;
  }
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// The absolute value makes q and -q count as equal, and the factor 2 turns the half angle into the
// full one. Rotations closer than about 0.16 degrees report 0, which makes RotateTowards snap to
// its target.
float Quaternion::Angle(Quaternion a, Quaternion b) {
  const float cosine = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return cosine > 1.0f - 1e-6f ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(Quaternion q) {
  const float magnitude = std::sqrt(Dot(q, q));
  // A NaN length fails the first comparison, so the finite test is needed to catch it along with
  // infinite or overflowing components.
  if (magnitude < Mathf::Epsilon || !std::isfinite(magnitude)) {
    return Identity();
  }
  return {q.x / magnitude, q.y / magnitude, q.z / magnitude, q.w / magnitude};
}

}  // namespace engine
