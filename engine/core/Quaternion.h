#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// Unit quaternion rotations. Standard maths: +90 degrees about y turns (0,0,1) into (1,0,0).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}

  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Degrees, applied z first, then x, then y.
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  // The Euler angles (degrees, each in [0, 360)) that Euler() turns back into this rotation.
  Vector3 EulerAngles() const;
  void SetEulerAngles(Vector3 degrees) { *this = Euler(degrees); }

  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Angle in degrees [0, 360]; the axis is (1,0,0) when the rotation is (nearly) none.
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // Turns +z onto forward with +y as close to up as possible; identity for a zero forward.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  void SetLookRotation(Vector3 forward, Vector3 up = Vector3::Up()) { *this = LookRotation(forward, up); }
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

  static Quaternion Inverse(Quaternion rotation);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation along the short arc; t is clamped.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // Angle in degrees between two rotations, in [0, 180].
  static float Angle(Quaternion a, Quaternion b);
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // A (nearly) zero quaternion normalises to identity.
  static Quaternion Normalize(Quaternion q);
  void Normalize() { *this = Normalize(*this); }
  Quaternion Normalized() const { return Normalize(*this); }

  friend Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  friend Vector3 operator*(Quaternion rotation, Vector3 point) {
    const Vector3 axis(rotation.x, rotation.y, rotation.z);
    const Vector3 twice = 2.0f * Vector3::Cross(axis, point);
    return point + rotation.w * twice + Vector3::Cross(axis, twice);
  }
  Quaternion& operator*=(Quaternion other) { return *this = *this * other; }
  // Approximate: both describe (nearly) the same rotation with the same sign.
  friend bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - 1e-6f; }
  friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

}  // namespace engine
