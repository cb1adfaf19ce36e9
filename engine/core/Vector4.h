/*
 * Four-component float vector arithmetic, following the same conventions as Vector2 and Vector3.
 * Shorter vectors widen implicitly with the added components at zero, and narrowing must be
 * explicit because it discards components. Lengths and comparisons go through SqrMagnitude, which
 * counts w like the other three. Operations that divide by a length test it first, so a zero
 * vector gives a defined result.
 */
#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <stdexcept>

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
      : x(xValue), y(yValue), z(zValue), w(wValue) {}
  // w stays 0. Code that needs a homogeneous point with w = 1 has to use the four-argument
  // constructor.
  constexpr Vector4(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}
  // Widening keeps the components and sets the rest to 0.
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}  // NOLINT(google-explicit-constructor)
  constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}          // NOLINT(google-explicit-constructor)
  // Drops w without dividing by it, so this is no perspective divide.
  explicit operator Vector3() const { return {x, y, z}; }
  explicit operator Vector2() const { return {x, y}; }

  static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

  // Indices 0 to 3 follow the order x, y, z, w, and others throw.
  float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Vector4 index");
    }
  }
  // Goes through the non-const overload to keep a single switch, and copies the value out.
  float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // A magnitude of 1e-5 or less gives zero, as its direction would be mostly rounding noise. w
  // takes part: (0, 0, 3, 4) becomes (0, 0, 0.6, 0.8).
  Vector4 Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > 1e-5f ? *this / magnitude : Zero();
  }
  void Normalize() { *this = Normalized(); }
  void Set(float newX, float newY, float newZ, float newW) { *this = Vector4(newX, newY, newZ, newW); }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
  Vector4& operator+=(Vector4 other) { return *this = *this + other; }
  Vector4& operator-=(Vector4 other) { return *this = *this - other; }
  Vector4& operator*=(float d) { return *this = *this * d; }
  Vector4& operator/=(float d) { return *this = *this / d; }
  // Approximate: vectors less than 1e-5 apart are equal, whatever their size. Do not use it where
  // an exact match or a transitive relation is needed.
  friend bool operator==(Vector4 a, Vector4 b) { return (a - b).SqrMagnitude() < 1e-10f; }
  friend bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  // Resolves to the static overload by its two arguments, so this does not call itself.
  void Scale(Vector4 other) { *this = Scale(*this, other); }
  static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  static Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // t = 0 gives a exactly, while t = 1 can differ from b by rounding. Values outside 0..1
  // extrapolate.
  static Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // Snaps to target when the step covers the distance. The first test also protects the division
    // below from equal inputs.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
      return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
  }
  static Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  // The part of a along b, for a b of any usable length. With a = (1, 2, 3, 4) and b = (0, 0, 0,
  // 2) the factor is 8 / 4 = 2, giving (0, 0, 0, 4). A nearly zero b gives zero.
  static Vector4 Project(Vector4 a, Vector4 b) {
    const float sqrMagnitude = Dot(b, b);
    return sqrMagnitude < Mathf::Epsilon ? Zero() : b * (Dot(a, b) / sqrMagnitude);
  }
};

}  // namespace engine
