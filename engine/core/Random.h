#pragma once

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

// PCG32 (O'Neill, pcg-random.org): our own generator, so a seed gives the same numbers on every machine and standard
// library. Every derived value is built from Value() or NextUInt() with fixed arithmetic.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }
  RandomGenerator(std::uint64_t seed, std::uint64_t stream) { Seed(seed, stream); }

  void Seed(std::uint64_t seed) { Seed(seed, kDefaultStream); }
  // Also drops any injected values: a reseeded generator starts over.
  void Seed(std::uint64_t seed, std::uint64_t stream);

  std::uint32_t NextUInt();
  // In [0, 1], both ends included.
  float Value();
  // In [a, b): b itself never comes up; a when b <= a.
  int Range(int a, int b);
  // In [a, b], both ends included (also when b < a).
  float Range(float a, float b);

  Vector3 InsideUnitSphere();
  Vector2 InsideUnitCircle();
  Vector3 OnUnitSphere();
  // Uniformly distributed over all rotations.
  Quaternion Rotation();
  Color ColorHSV() { return ColorHSV(0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f); }
  Color ColorHSV(float hueMin, float hueMax, float saturationMin = 0.0f, float saturationMax = 1.0f,
                 float valueMin = 0.0f, float valueMax = 1.0f, float alphaMin = 1.0f, float alphaMax = 1.0f);

  // For tests: the next draws use these values (each in 0..1) instead of the generator, in order.
  // Value() returns v, Range(float a, b) returns a + (b - a) * v and Range(int a, b) a + floor(v * (b - a)),
  // kept below b. Range(int) with b <= a returns a and uses no value.
  void Inject(std::vector<float> values);
  std::size_t InjectedRemaining() const { return injected.size(); }
  void ClearInjected() { injected.clear(); }

 private:
  static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

  std::uint64_t state = 0;
  std::uint64_t increment = 1;
  std::deque<float> injected;
};

}  // namespace engine
