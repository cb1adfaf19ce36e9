#include "engine/core/Random.h"

#include <cmath>

namespace engine {

void RandomGenerator::Seed(std::uint64_t seed, std::uint64_t stream) {
  // The reference pcg32_srandom_r seeding.
  state = 0;
  increment = (stream << 1u) | 1u;
  NextUInt();
  state += seed;
  NextUInt();
  injected.clear();
}

std::uint32_t RandomGenerator::NextUInt() {
  const std::uint64_t old = state;
  state = old * 6364136223846793005ULL + increment;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rotation = static_cast<std::uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float RandomGenerator::Value() {
  if (!injected.empty()) {
    const float value = injected.front();
    injected.pop_front();
    return value;
  }
  // Dividing by 2^32 - 1 (not 2^32) makes both 0 and 1 reachable.
  return static_cast<float>(static_cast<double>(NextUInt()) / 4294967295.0);
}

int RandomGenerator::Range(int a, int b) {
  if (b <= a) {
    return a;
  }
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a));
  if (!injected.empty()) {
    const double v = injected.front();
    injected.pop_front();
    const double offset = std::floor(v * static_cast<double>(span));
    const double clamped =
        offset < 0.0 ? 0.0 : (offset > static_cast<double>(span - 1) ? static_cast<double>(span - 1) : offset);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(clamped));
  }
  // Rejection keeps every value equally likely: drop the top part of the range that does not divide evenly.
  const std::uint64_t limit = (std::uint64_t{1} << 32u) - ((std::uint64_t{1} << 32u) % span);
  std::uint64_t draw = NextUInt();
  while (draw >= limit) {
    draw = NextUInt();
  }
  return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

float RandomGenerator::Range(float a, float b) {
  const float value = a + (b - a) * Value();
  // Rounding in a + (b - a) * 1 may step just past b; keep the promised range.
  const float low = a < b ? a : b;
  const float high = a < b ? b : a;
  return value < low ? low : (value > high ? high : value);
}

Vector3 RandomGenerator::OnUnitSphere() {
  // Uniform on the sphere: z uniform in [-1, 1], longitude uniform (Archimedes).
  const float z = Range(-1.0f, 1.0f);
  const float longitude = Value() * 2.0f * Mathf::PI;
  const float radius = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
  return {radius * std::cos(longitude), radius * std::sin(longitude), z};
}

Vector3 RandomGenerator::InsideUnitSphere() {
  // A fixed number of draws (no rejection loop), so injected values map to points predictably.
  const Vector3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vector2 RandomGenerator::InsideUnitCircle() {
  const float angle = Value() * 2.0f * Mathf::PI;
  const float radius = std::sqrt(Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

Quaternion RandomGenerator::Rotation() {
  // Shoemake's uniform rotation from three uniform numbers.
  const float u1 = Value();
  const float u2 = Value() * 2.0f * Mathf::PI;
  const float u3 = Value() * 2.0f * Mathf::PI;
  const float a = std::sqrt(Mathf::Max(0.0f, 1.0f - u1));
  const float b = std::sqrt(u1);
  return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).Normalized();
}

Color RandomGenerator::ColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
                                float valueMax, float alphaMin, float alphaMax) {
  const float hue = Mathf::Lerp(hueMin, hueMax, Value());
  const float saturation = Mathf::Lerp(saturationMin, saturationMax, Value());
  const float value = Mathf::Lerp(valueMin, valueMax, Value());
  Color color = Color::HSVToRGB(hue, saturation, value, true);
  color.a = Mathf::Lerp(alphaMin, alphaMax, Value());
  return color;
}

void RandomGenerator::Inject(std::vector<float> values) {
  for (const float value : values) {
    injected.push_back(value);
  }
}

}  // namespace engine
