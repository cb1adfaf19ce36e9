/*
 * Checks scalar maths helpers for rounding, angles, interpolation, damping and noise. Many tests
 * walk a table of inputs with expected results and stream the input into the failure message, so
 * that a failing row can be told from its neighbours. The damping tests instead feed each result
 * and the velocity back into the next call, as a frame loop would, and assert a property at each
 * step. No state passes between tests, so a row or a test can be added without disturbing the
 * rest.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// The expected value must fit in an int, because the same row is cast to int for the RoundToInt
// check.
struct RoundCase {
  float value;
  float rounded;
};

TEST(MathfRound, GoesHalfToEven) {
  // 0.49999997f is the largest float below one half: adding 0.5 and flooring would round the sum
  // up to 1.0 and give 1. 8388609 is 2^23 + 1, where floats are 1 apart, so adding 0.5 there would
  // move it to 8388610.
  const RoundCase cases[] = {{0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},        {3.5f, 4.0f},
                             {-0.5f, 0.0f}, {-1.5f, -2.0f}, {-2.5f, -2.0f},      {2.4f, 2.0f},
                             {2.6f, 3.0f},  {-2.6f, -3.0f}, {0.49999997f, 0.0f}, {8388609.0f, 8388609.0f},
                             {0.0f, 0.0f}};
  for (const RoundCase& c : cases) {
    // This compares by value, so a result of -0.0f also passes for the 0.0f expected from -0.5f.
    EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
    EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
  }
}

TEST(MathfRound, IntegerConversionsFloorCeilAndSaturate) {
  // Negative input tells flooring from a plain cast, which truncates towards zero and would give
  // -1 here.
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::FloorToInt(1.99f), 1);
  EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
  // Out of range and NaN must not be undefined behaviour.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), INT_MAX);
  // NaN lies beyond neither end of the int range, so it maps to 0 instead of to a limit.
  EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}

struct AngleCase {
  float a;
  float b;
  float expected;
};

TEST(MathfAngles, DeltaAngleIsShortestSignedDifference) {
  // From 350 to 10 the raw difference is -340, and adding a full turn gives 20. Exactly half a
  // turn comes out as +180 whichever sign the input has, so the result lies in (-180, 180]. Whole
  // turns drop out: from 1080 to 90 is -990, plus three turns is 90.
  const AngleCase cases[] = {{0, 90, 90},    {0, 270, -90},  {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                             {0, -180, 180}, {1080, 90, 90}, {0, 540, 180}, {-720, 45, 45}, {90, 90, 0}};
  for (const AngleCase& c : cases) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << " -> " << c.b;
  }
}

TEST(MathfAngles, LerpAngleTakesTheShortWayAndClamps) {
  struct Case {
    float a, b, t, expected;
  };
  // The result is counted on from the first angle and is not wrapped: 350 + 20 * 0.5 is 360, not
  // 0, and 0 towards 270 gives -45. A t of 2 or -1 stops at the end or the start.
  const Case cases[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 270, 0.5f, -45},
                        {0, 90, 2.0f, 90},    {0, 90, -1.0f, 0},  {720, 730, 0.5f, 725}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.expected, 1e-4f) << c.a << " -> " << c.b << " at " << c.t;
  }
}

TEST(MathfAngles, MoveTowardsAngleStepsTheShortWayAndLandsExactly) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  // In the second row only 20 degrees remain and the step allows 30, so the result is the target
  // as it was given, 10, and not the equivalent 370. A shorter step stays on the scale of the
  // current angle: 350 + 5 is 355.
  const Case cases[] = {{350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5}, {0, 180, 10, 10}, {0, 90, 90, 90}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.expected, 1e-4f)
        << c.current << " -> " << c.target;
  }
}

TEST(MathfScalar, RepeatAndPingPong) {
  struct Case {
    float t, length, repeat, pingPong;
  };
  // Repeat has a period of length, PingPong one of twice the length. For t = 3 and length 2,
  // Repeat gives 3 - 2 = 1 and PingPong is on its way back at 4 - 3 = 1. They part at t = length,
  // where Repeat restarts at 0 and PingPong is at its peak of 2.
  const Case cases[] = {{0, 2, 0, 0}, {1, 2, 1, 1},  {2, 2, 0, 2},           {3, 2, 1, 1},         {4, 2, 0, 0},
                        {5, 2, 1, 1}, {-1, 2, 1, 1}, {-0.5f, 2, 1.5f, 0.5f}, {7.5f, 2.5f, 0, 2.5f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
    EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
  }
}

TEST(MathfScalar, InterpolationHelpers) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
  // A falling range works too, because both differences change sign: (2.5 - 10) / (0 - 10) = 0.75.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 0, 2.5f), 0.75f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 20), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0.0f);  // no division by zero
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
  // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, times the range of 10.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 20), 10.0f);
}

TEST(MathfScalar, SignCountsZeroAsPositive) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Negative zero compares equal to zero, so it counts as positive; reading the sign bit instead
  // would give -1.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfScalar, MinMaxOfLists) {
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
  // An empty list yields 0, which a caller can't tell from a real maximum of 0.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(MathfScalar, ApproximatelyScalesWithMagnitude) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  // The allowed gap grows with the operands: 0.5 passes at a million, while 0.001 fails at 1.
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
  // Near zero there is no magnitude to scale by, so even a gap of 1e-6 counts as different.
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-6f));
}

TEST(MathfScalar, PowersOfTwo) {
  struct Case {
    int value;
    bool isPower;
    int closest;
  };
  // 6 is equally far from 4 and 8, and the tie goes up. 600 is 88 away from 512 but 424 from 1024.
  // Zero and negative numbers are not powers of two, and their closest one is 1.
  const Case cases[] = {{1, true, 1},   {2, true, 2},      {5, false, 4},       {6, false, 8}, {7, false, 8},
                        {64, true, 64}, {600, false, 512}, {1000, false, 1024}, {0, false, 1}, {-8, false, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
  }
}

// One run from rest towards a fixed target; maxSpeed is in units per second, and infinity means no
// limit.
struct DampCase {
  float from;
  float to;
  float smoothTime;
  float maxSpeed;
};

TEST(MathfSmoothDamp, ConvergesWithoutOvershootAndRespectsSpeedLimit) {
  // The third row needs at least 100 / 20 = 5 seconds, or 250 frames of 0.02, so the 1000 frames
  // below leave time to settle. The last two rows cover a gap close to the tolerance and a smooth
  // time of zero.
  const DampCase cases[] = {{0, 10, 0.3f, Mathf::Infinity},
                            {10, -5, 1.0f, Mathf::Infinity},
                            {0, 100, 0.2f, 20.0f},
                            {5, 5.001f, 0.1f, Mathf::Infinity},
                            {0, 1, 0.0f, Mathf::Infinity}};
  const float dt = 0.02f;
  for (const DampCase& c : cases) {
    float value = c.from;
    float velocity = 0.0f;
    // Multiplying by the direction lets one pair of assertions serve rising and falling runs: from
    // 10 to -5 it is -1, so a falling value counts as positive progress.
    const float direction = Mathf::Sign(c.to - c.from);
    for (int frame = 0; frame < 1000; ++frame) {
      const float next = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, c.maxSpeed, dt);
      // Moves only towards the target and never past it.
      ASSERT_GE((next - value) * direction, -1e-6f) << "frame " << frame;
      ASSERT_LE((next - c.to) * direction, 1e-6f) << "frame " << frame;
      // The limit is per second, so one frame may cover 20 * 0.02 = 0.4 units; the factor 1.001
      // leaves room for rounding.
      if (c.maxSpeed < Mathf::Infinity) {
        ASSERT_LE(std::fabs(next - value), c.maxSpeed * dt * 1.001f) << "frame " << frame;
      }
      // The velocity goes in and out by reference, so both it and the value must carry over, or
      // each frame would start from rest.
      value = next;
    }
    EXPECT_NEAR(value, c.to, 1e-3f) << c.from << " -> " << c.to;
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
  }
}

TEST(MathfSmoothDamp, PausedFrameChangesNothingAndKeepsVelocityFinite) {
  // The velocity is handed on to the next frame, so an infinity or NaN written during a pause
  // would spoil the frames after it.
  float velocity = 3.0f;
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(2.0f, 8.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 2.0f);
  EXPECT_TRUE(std::isfinite(velocity));
  // Already on the target with time stopped: still no division by zero.
  velocity = 0.0f;
  EXPECT_FLOAT_EQ(Mathf::SmoothDamp(8.0f, 8.0f, velocity, 0.5f, Mathf::Infinity, 0.0f), 8.0f);
  EXPECT_EQ(velocity, 0.0f);
  // The five-argument form has no speed limit; its last argument is the frame time.
  float a = 0.0f;
  float b = 0.0f;
  // Each call has its own velocity, as the call can write to it; sharing one would give the second
  // call a different start.
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 100.0f, a, 0.5f, 0.1f),
            Mathf::SmoothDamp(0.0f, 100.0f, b, 0.5f, Mathf::Infinity, 0.1f));
}

TEST(MathfSmoothDamp, AngleVersionTurnsTheShortWay) {
  float angle = 350.0f;
  float velocity = 0.0f;
  float previous = angle;
  for (int frame = 0; frame < 500; ++frame) {
    // The angle is not wrapped on the way: it climbs from 350 towards 370, the same direction as
    // 10. The check below that it never falls depends on this.
    angle = Mathf::SmoothDampAngle(angle, 10.0f, velocity, 0.25f, 200.0f, 0.02f);
    ASSERT_GE(angle, previous - 1e-4f) << "turned the long way at frame " << frame;
    ASSERT_LE(std::fabs(angle - previous), 200.0f * 0.02f * 1.001f);
    previous = angle;
  }
  // The raw angle ends near 370, so only the wrapped difference to 10 is close to zero.
  EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 1e-3f);
}

TEST(MathfPerlin, StaysInRangeIsContinuousAndVaries) {
  // The extremes start at the opposite ends of the allowed range, so that samples can only pull
  // them apart.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 50; ++j) {
      // x runs from -37.3 to about -2.9, so negative coordinates are covered, and the uneven steps
      // land at different places inside the noise cells.
      const float x = -37.3f + i * 0.173f;
      const float y = 11.9f + j * 0.311f;
      const float value = Mathf::PerlinNoise(x, y);
      ASSERT_GE(value, 0.0f);
      ASSERT_LE(value, 1.0f);
      // A seam between two cells would show up as a jump; here a move of 0.001 may change the
      // value by 0.01 at most.
      ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), value, 0.01f) << x << ", " << y;
      ASSERT_NEAR(Mathf::PerlinNoise(x, y + 1e-3f), value, 0.01f) << x << ", " << y;
      lowest = std::min(lowest, value);
      highest = std::max(highest, value);
    }
  }
  // Without these two limits a constant 0.5 would pass the test.
  EXPECT_LT(lowest, 0.25f);
  EXPECT_GT(highest, 0.75f);
}

TEST(MathfPerlin, IsHalfOnLatticePointsAndTheSameOnEveryRun) {
  // On a lattice point the offset to the corner is zero, so its gradient adds nothing and the
  // result is the middle of the range.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(0.0f, 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(17.0f, -3.0f), 0.5f);
  // Pinned values: terrain and wobble effects must not change between machines or builds.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(0.5f, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.7f, 8.2f), 0.36354413f);
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(-12.25f, 100.75f), 0.55800009f);
  // Repeats every 256 units.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.75f + 256.0f, 8.25f - 512.0f), Mathf::PerlinNoise(3.75f, 8.25f));
  // Infinity has no fractional part, since infinity minus infinity is NaN; the result must still
  // be the neutral 0.5.
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(Mathf::Infinity, 1.0f), 0.5f);
}

}  // namespace
}  // namespace engine
