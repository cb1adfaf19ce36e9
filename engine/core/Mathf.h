/*
 * Offers scalar maths as static functions and constants, so no instance is needed and no state is
 * shared. Short helpers are defined inline and build on one another, with Clamp01 limiting the
 * interpolation factors; the longer ones are only declared here. Float and int overloads sit side
 * by side, so the argument types decide which version runs.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar maths with the conventions game code expects: angles in degrees, Lerp clamps t, Round goes half to even.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive denormal, not the spacing of floats near 1: adding it to 1 changes
  // nothing. Approximately scales it to get its lowest tolerance.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float value) { return std::fabs(value); }
  static int Abs(int value) { return value < 0 ? -value : value; }
  // A NaN on either side makes the comparison false, so b is returned; the float Max below behaves
  // the same way.
  static float Min(float a, float b) { return a < b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  // An empty list gives 0, as there is nothing better to return.
  static float Min(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::min(values); }
  static int Min(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::min(values); }
  static float Max(std::initializer_list<float> values) { return values.size() == 0 ? 0.0f : std::max(values); }
  static int Max(std::initializer_list<int> values) { return values.size() == 0 ? 0 : std::max(values); }

  // Zero counts as positive: callers multiply by the sign and must never get 0.
  static float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

  // A NaN value fails both comparisons and passes through unchanged, so Clamp01 does not filter it
  // out either.
  static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
  static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  // A factor outside 0..1 extrapolates: from 0 to 10 at 1.5 this gives 15, where Lerp stops at 10.
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends would divide by zero, so they give 0. Descending ranges work too: from 20 to 10,
  // the value 15 gives 0.5.
  static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
  static float LerpAngle(float a, float b, float t);
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Shortest signed difference from current to target, in (-180, 180].
  static float DeltaAngle(float current, float target);
  // For a positive length the result lies in 0..length, also when t is negative.
  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  static float SmoothStep(float from, float to, float t);
  // currentVelocity is read and updated by the call, so the caller keeps one variable per damped
  // value and passes it again at each step.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                               float deltaTime);
  // Without a speed limit. deltaTime stays explicit: core does not know the frame time.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
  }
  static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    return SmoothDampAngle(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
  }
  static bool Approximately(float a, float b);

  static float Round(float value);
  // Out-of-range results saturate at the int limits and NaN gives 0; FloorToInt and CeilToInt do
  // the same.
  static int RoundToInt(float value);
  static float Floor(float value) { return std::floor(value); }
  static float Ceil(float value) { return std::ceil(value); }
  static int FloorToInt(float value);
  static int CeilToInt(float value);

  static float Sqrt(float value) { return std::sqrt(value); }
  static float Pow(float value, float power) { return std::pow(value, power); }
  static float Exp(float power) { return std::exp(power); }
  static float Log(float value) { return std::log(value); }
  static float Log(float value, float base) { return std::log(value) / std::log(base); }
  static float Log10(float value) { return std::log10(value); }
  // The trigonometric functions take or return radians, unlike the degree-based angle helpers
  // above; convert with Deg2Rad and Rad2Deg.
  static float Sin(float radians) { return std::sin(radians); }
  static float Cos(float radians) { return std::cos(radians); }
  static float Tan(float radians) { return std::tan(radians); }
  static float Asin(float value) { return std::asin(value); }
  static float Acos(float value) { return std::acos(value); }
  static float Atan(float value) { return std::atan(value); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  // Subtracting 1 and masking clears the lowest set bit, which leaves 0 only for a single bit: 8 &
  // 7 is 0, while 6 & 5 is 4. The sign test rejects 0, which would otherwise pass.
  static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // The smallest power of two not below value, kept within 1..2^30; zero and negative values give
  // 1.
  static int NextPowerOfTwo(int value);
  static int ClosestPowerOfTwo(int value);

  // Improved Perlin noise over the plane, mapped to 0..1; repeats every 256 units.
  static float PerlinNoise(float x, float y);
};

}  // namespace engine
