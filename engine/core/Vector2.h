/*
 * Two-component float vector arithmetic in a plain value type that is passed by copy. Length-based
 * operations build on SqrMagnitude, and those that turn a difference or a vector into a direction
 * check for a zero length before dividing. Lerp clamps its factor and hands over to LerpUnclamped.
 * Scalar helpers come from Mathf, while the conversion from Vector3 is declared here and gets its
 * body once that type is complete.
 */
#pragma once

#include "engine/core/Mathf.h"

#include <stdexcept>

namespace engine {

// A forward declaration is enough for a reference parameter. Including Vector3.h instead would be
// circular, since that header includes this one.
struct Vector3;

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}
  // Drops z; defined in Vector3.h.
  explicit Vector2(const Vector3& v);

  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

  float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Invalid Vector2 index");
    }
  }
  // Reuses the switch of the non-const overload. The cast is harmless because the element is read
  // and returned by value.
  float operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

  float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Vectors too short to have a reliable direction normalise to zero.
  Vector2 Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > 1e-5f ? Vector2(x / magnitude, y / magnitude) : Zero();
  }
  void Normalize() { *this = Normalized(); }
  void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  Vector2& operator-=(Vector2 other) { return *this = *this - other; }
  // d is a copy, so v *= v.x scales both components by the old x.
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }
  // Approximate, so values that went through a little arithmetic still compare equal.
  friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
  // The tolerance is a distance of 1e-5, the root of 1e-10. Equality is therefore not transitive:
  // two steps of 0.000008 each compare equal, but their ends, 0.000016 apart, do not.
  friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  void Scale(Vector2 other) {
    x *= other.x;
    y *= other.y;
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // The zero test prevents a division by zero below. The sign test stops a negative step from
    // snapping to the target, because its square would be positive; such a step moves away
    // instead.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    // From (0, 0) to (3, 4) with a step of 2, the direction is (0.6, 0.8) and the result (1.2,
    // 1.6).
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
  }
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength) {
    const float sqrMagnitude = vector.SqrMagnitude();
    if (sqrMagnitude > maxLength * maxLength) {
      return vector / std::sqrt(sqrMagnitude) * maxLength;
    }
    return vector;
  }
  static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(Vector2 from, Vector2 to) {
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
      return 0.0f;
    }
    // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp.
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
  }
  // Positive when to is counter-clockwise from from.
  static float SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  static Vector2 Reflect(Vector2 direction, Vector2 normal) {
    // normal must have unit length. For (1, -1) and normal (0, 1) the dot product is -1, which
    // gives (1, 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
  }
  // A quarter turn counter-clockwise with the length kept: (1, 0) becomes (0, 1).
  static Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
};

}  // namespace engine
