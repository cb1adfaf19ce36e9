/*
 * Three-component float vector arithmetic, with the short operations inline and the rotating and
 * smoothing ones defined in Vector3.cpp. Lengths, distances and the zero-length checks rest on
 * SqrMagnitude, and projection onto a plane is what remains after Project. Two-component vectors
 * convert to this type implicitly, while the way back must be written out because it loses z. The
 * body of that reverse conversion is at the end, where both types are complete.
 */
#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

#include <stdexcept>

namespace engine {

// x right, y up, z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  // z keeps its member default of 0.
  constexpr Vector3(float xValue, float yValue) : x(xValue), y(yValue) {}
  // A 2D vector lies in the z = 0 plane.
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}  // NOLINT(google-explicit-constructor)

  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

  // Returns a reference, so v[2] = 1 writes z. An index outside 0 to 2 throws instead of reading
  // past the struct.
  float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Invalid Vector3 index");
    }
  }
  // Shares the switch above. Nothing is written through the cast, so it is fine on a const object.
  float operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

  float SqrMagnitude() const { return x * x + y * y + z * z; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Vectors too short to have a reliable direction normalise to zero.
  Vector3 Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > 1e-5f ? Vector3(x / magnitude, y / magnitude, z / magnitude) : Zero();
  }
  void Normalize() { *this = Normalized(); }
  void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  // d is not checked; callers in this struct test the length first.
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  // other arrives by value, so v += v doubles each component correctly.
  Vector3& operator+=(Vector3 other) { return *this = *this + other; }
  Vector3& operator-=(Vector3 other) { return *this = *this - other; }
  Vector3& operator*=(float d) { return *this = *this * d; }
  Vector3& operator/=(float d) { return *this = *this / d; }
  // Approximate, so values that went through a little arithmetic still compare equal.
  friend bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
  // Uses the same tolerance as ==, a distance of 1e-5, so the two operators cannot disagree.
  // Vectors 0.000009 apart are not different, while ones 0.00002 apart are.
  friend bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Because other is a copy, v.Scale(v) squares the components without reading one that has
  // already changed.
  void Scale(Vector3 other) {
    x *= other.x;
    y *= other.y;
    z *= other.z;
  }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, with length |a| |b| sin(angle). Swapping the arguments flips the
  // sign: Right with Up gives Forward, Up with Right gives Back. Parallel inputs give zero, which
  // TurnAxis has to handle.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  // The factor is limited to 0..1, so the result stays between a and b.
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // A factor outside 0..1 extrapolates: from x = 2 to x = 6 with t = 1.5 the result is 8.
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // Arriving returns target itself, free of rounding, so repeated calls do end exactly on it.
    // The separate zero test keeps the division below valid even for a negative step, which moves
    // away from the target.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
  }
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength) {
    const float sqrMagnitude = vector.SqrMagnitude();
    // Comparing squares saves the root for vectors that already fit. A zero vector never reaches
    // the division. (3, 4, 0) with a limit of 2.5 becomes (1.5, 2, 0).
    if (sqrMagnitude > maxLength * maxLength) {
      return vector / std::sqrt(sqrMagnitude) * maxLength;
    }
    return vector;
  }
  static Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(Vector3 from, Vector3 to) {
    // One root of the product replaces two separate magnitudes.
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
      return 0.0f;
    }
    // Parallel vectors can give a quotient just above 1 through rounding, and acos would then
    // return NaN.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
  }
  // Angle signed by the side of axis the turn from from to to goes (right hand rule around axis).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }
  // onNormal need not have unit length, since the dot product is divided by its squared length.
  // Projecting (3, 4, 0) on (2, 0, 0) gives 6 / 4 = 1.5 times onNormal, so (3, 0, 0).
  static Vector3 Project(Vector3 vector, Vector3 onNormal) {
    const float sqrMagnitude = Dot(onNormal, onNormal);
    if (sqrMagnitude < Mathf::Epsilon) {
      return Zero();
    }
    return onNormal * (Dot(vector, onNormal) / sqrMagnitude);
  }
  // For a zero planeNormal, Project returns zero and the vector comes back unchanged.
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal) { return vector - Project(vector, planeNormal); }
  static Vector3 Reflect(Vector3 direction, Vector3 normal) {
    // Subtracts the part along normal twice, which mirrors it. This holds for a unit normal; a
    // longer one exaggerates the bounce.
    return direction - 2.0f * Dot(normal, direction) * normal;
  }

  // Rotates a towards b as directions, interpolating the length; t is clamped.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  // A factor outside 0..1 turns beyond the two directions and extends the length in the same
  // proportion.
  static Vector3 SlerpUnclamped(Vector3 a, Vector3 b, float t);
  // Turns current towards target by at most maxRadiansDelta and changes its length by at most maxMagnitudeDelta.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
  // currentVelocity is both input and output: keep one per smoothed value and pass it back
  // unchanged at the next step. smoothTime is raised to at least 0.0001, so zero is accepted.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime);
  // Without a speed limit.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
  }
  // Makes normal unit length and tangent unit length and perpendicular to it.
  static void OrthoNormalize(Vector3& normal, Vector3& tangent);
  // The vectors take priority in argument order: normal keeps its direction, tangent gives way to
  // it, and binormal gives way to both.
  static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
};

// Must follow the definition of Vector3, whose members it reads. Code that uses this conversion
// has to include this header, not just Vector2.h.
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

}  // namespace engine
