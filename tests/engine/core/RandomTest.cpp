/*
 * Pins down the random generator in three ways: exact numbers for fixed seeds, bounds that must
 * hold over many draws, and injected values that take the place of drawn ones. Each test builds
 * its own generators, so tests do not affect one another. Within a test the order of calls
 * matters, as a draw moves the sequence on and an extra one shifts the exact values expected after
 * it.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>

namespace engine {
namespace {

TEST(Random, MatchesThePcg32ReferenceSequence) {
  // Published output of the reference pcg32 demo seeded with (42, 54).
  RandomGenerator generator(42, 54);
  const std::uint32_t expected[] = {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
  for (const std::uint32_t value : expected) {
    // These are raw outputs, before any mapping to a range, so a failure here points to the
    // generator and not to Range or Value.
    EXPECT_EQ(generator.NextUInt(), value);
  }
}

TEST(Random, SameSeedSameNumbers) {
  RandomGenerator a(2024);
  RandomGenerator b(2024);
  RandomGenerator other(2025);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t value = a.NextUInt();
    EXPECT_EQ(value, b.NextUInt());
    // Once a difference is found, || skips the call, so other stops advancing. That does no harm,
    // because the flag is already set.
    differs = differs || value != other.NextUInt();
  }
  EXPECT_TRUE(differs);
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, GoldenValuesForTheDefaultStream) {
  // Level layouts and odds are drawn from these; a change here changes the game.
  RandomGenerator generator(12345);
  const int expectedInts[] = {66, 40, 15, 16, 65, 54, 28, 52};
  for (const int value : expectedInts) {
    EXPECT_EQ(generator.Range(0, 100), value);
  }
  // This and the next value hold only after the eight integers above, since they continue the same
  // sequence.
  EXPECT_FLOAT_EQ(generator.Value(), 0.680696607f);
  EXPECT_FLOAT_EQ(generator.Range(-5.0f, 5.0f), 3.18699837f);
}

TEST(Random, IntRangeExcludesTheUpperBound) {
  struct Case {
    int a, b;
  };
  // The widest range has five values, so 2000 draws leave practically no chance of missing one,
  // and the fixed seed makes the outcome repeatable.
  const Case cases[] = {{0, 3}, {-3, 2}, {10, 11}, {0, 2}};
  for (const Case& c : cases) {
    RandomGenerator generator(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int value = generator.Range(c.a, c.b);
      ASSERT_GE(value, c.a);
      ASSERT_LT(value, c.b);
      seen.insert(value);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.b - c.a) << "every value in [" << c.a << ", " << c.b << ")";
  }
  RandomGenerator generator(1);
  EXPECT_EQ(generator.Range(5, 5), 5);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(generator.Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) {
    // The width here is 2^32 - 1, which does not fit in an int; computing it as a signed
    // difference would overflow.
    const int value = generator.Range(INT_MIN, INT_MAX);
    EXPECT_LT(value, INT_MAX);
  }
}

TEST(Random, FloatRangeIncludesBothEnds) {
  RandomGenerator generator(5);
  for (int i = 0; i < 2000; ++i) {
    const float value = generator.Range(0.1f, 0.3f);
    ASSERT_GE(value, 0.1f);
    ASSERT_LE(value, 0.3f);
    // Unlike the integer form, the float form accepts reversed bounds and draws between them.
    const float reversed = generator.Range(3.0f, -1.0f);
    ASSERT_GE(reversed, -1.0f);
    ASSERT_LE(reversed, 3.0f);
    const float unit = generator.Value();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
  }
  // Random draws may never hit the ends, so 0 and 1 are injected. The upper end must be exact,
  // although a + (b - a) need not round back to b in float.
  generator.Inject({0.0f, 1.0f, 1.0f});
  EXPECT_EQ(generator.Range(0.1f, 0.3f), 0.1f);
  EXPECT_EQ(generator.Range(0.1f, 0.3f), 0.3f);
  EXPECT_EQ(generator.Value(), 1.0f);
}

TEST(Random, InjectedValuesAreMappedInOrder) {
  RandomGenerator generator(3);
  RandomGenerator untouched(3);
  generator.Inject({0.35f, 0.999999f, 1.0f, 0.0f, 0.25f, 0.5f});
  // The value is scaled by the width and cut down: 0.35 * 10 = 3.5 gives 3, and 0.999999 * 10
  // gives 9.
  EXPECT_EQ(generator.Range(0, 10), 3);
  EXPECT_EQ(generator.Range(0, 10), 9);
  EXPECT_EQ(generator.Range(0, 10), 9);  // 1.0 stays below the exclusive bound
  EXPECT_EQ(generator.Range(-4, 4), -4);
  EXPECT_EQ(generator.Range(7, 7), 7);  // an empty range uses no value
  // 2 + 0.25 * 4 = 3. Had the empty range above used up the 0.25, the 0.5 would be next and give
  // 4.
  EXPECT_FLOAT_EQ(generator.Range(2.0f, 6.0f), 3.0f);
  EXPECT_EQ(generator.Value(), 0.5f);
  EXPECT_EQ(generator.InjectedRemaining(), 0u);
  // Injected draws do not advance the generator: it carries on as if they never happened.
  EXPECT_EQ(generator.NextUInt(), untouched.NextUInt());
}

TEST(Random, GeometricDrawsStayInShape) {
  RandomGenerator generator(77);
  Vector3 sum;
  for (int i = 0; i < 2000; ++i) {
    const Vector3 on = generator.OnUnitSphere();
    ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-5f);
    sum += on;
    ASSERT_LE(generator.InsideUnitSphere().Magnitude(), 1.0f + 1e-6f);
    ASSERT_LE(generator.InsideUnitCircle().Magnitude(), 1.0f + 1e-6f);
    const Quaternion q = generator.Rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    // In HSV the largest colour channel equals the value component, so the last two arguments
    // bound it whatever the hue and saturation.
    const Color c = generator.ColorHSV(0.0f, 1.0f, 0.5f, 1.0f, 0.5f, 1.0f);
    ASSERT_GE(c.MaxColorComponent(), 0.5f - 1e-6f);
    ASSERT_LE(c.MaxColorComponent(), 1.0f + 1e-6f);
    ASSERT_EQ(c.a, 1.0f);
  }
  // Uniform directions average out near the centre.
  EXPECT_LT((sum / 2000.0f).Magnitude(), 0.1f);
}

}  // namespace
}  // namespace engine
