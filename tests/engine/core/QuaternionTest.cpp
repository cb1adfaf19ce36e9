/*
 * Checks rotations mainly by what they do to known axes, or against the same rotation built
 * another way, because q and -q are equally valid results. The first tests fix the convention that
 * the others build on: angles in degrees, z applied first, then x, then y, and +90 about y taking
 * forward to right. Later tests go back from quaternions to angles or an axis and cover the inputs
 * where that has no single answer. One Euler test compares bits; the rest allow for rounding or
 * use the type's own equality.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Mathf.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q both count).
void ExpectSameRotation(Quaternion a, Quaternion b) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so this
  // limit accepts about half a degree. Both arguments must have unit length: longer ones would
  // raise the dot product and let a wrong rotation pass.
  EXPECT_GT(std::fabs(Quaternion::Dot(a, b)), 1.0f - 1e-5f)
      << "(" << a.x << "," << a.y << "," << a.z << "," << a.w << ") vs (" << b.x << "," << b.y << "," << b.z << ","
      << b.w << ")";
}

TEST(Quaternion, PlusNinetyAboutYTurnsForwardToRight) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
  ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
  // Together with the line for y this fixes the handedness: a positive turn about x tips forward
  // down, and so takes up to forward.
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

// Zero angles skip the trigonometry: the result must still be the library's to the bit, signed zeros included.
TEST(Quaternion, EulerWithZeroAnglesIsExactlyTheLibrarysRotation) {
  // -0.0f equals zero in a comparison, yet its sine is -0, so the sign has to survive. 1e-30f is
  // tiny but not zero, and its sine must not be dropped.
  const float angles[] = {0.0f, -0.0f, 1e-30f, -1e-30f, 0.5f, -37.25f, 90.0f, 180.0f, 719.0f};
  auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  // Called through volatile pointers so that the compiler cannot work them out itself, with other rounding.
  static float (*volatile sine)(float) = [](float a) { return std::sin(a); };
  static float (*volatile cosine)(float) = [](float a) { return std::cos(a); };
  for (float x : angles) {
    for (float y : angles) {
      for (float z : angles) {
        // A quaternion holds the sine and cosine of half the angle, so 90 degrees becomes about
        // 0.785 radians.
        const float hx = x * Mathf::Deg2Rad * 0.5f, hy = y * Mathf::Deg2Rad * 0.5f, hz = z * Mathf::Deg2Rad * 0.5f;
        // The right-hand factor acts first, so this product turns about z, then x, then y. The
        // zeros are multiplied out in full, which settles the signs of zero in the expected
        // result.
        const Quaternion expected = Quaternion(0, sine(hy), 0, cosine(hy)) *
                                    Quaternion(sine(hx), 0, 0, cosine(hx)) *
                                    Quaternion(0, 0, sine(hz), cosine(hz));
        const Quaternion q = Quaternion::Euler(x, y, z);
        EXPECT_EQ(bits(q.x), bits(expected.x)) << x << " " << y << " " << z;
        EXPECT_EQ(bits(q.y), bits(expected.y)) << x << " " << y << " " << z;
        EXPECT_EQ(bits(q.z), bits(expected.z)) << x << " " << y << " " << z;
        EXPECT_EQ(bits(q.w), bits(expected.w)) << x << " " << y << " " << z;
      }
    }
  }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
  // Each pair tells apart the orders that differ from z, x, y.
  ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), Vector3::Down());
  // Turning about z first takes right to up, and x then takes up to forward. With x first, right
  // would stay put and end at up.
  ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward());
  // Here z takes right to up and y leaves it there; with y first, right would go to back and stay
  // there.
  ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Right(), Vector3::Up());
  const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 5}, {80, -30, 200}, {0, 0, 0}};
  for (const Vector3& a : angles) {
    const Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::Up()) *
                                Quaternion::AngleAxis(a.x, Vector3::Right()) *
                                Quaternion::AngleAxis(a.z, Vector3::Forward());
    ExpectSameRotation(Quaternion::Euler(a), composed);
  }
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 input;
    Vector3 expected;
  };
  // Angles come back in [0, 360), so -10 reads as 350 and 370 as 10.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{10, 20, 30}, {10, 20, 30}},
      {{-10, -20, -30}, {350, 340, 330}},
      {{45, 370, 0}, {45, 10, 0}},
      {{89, 45, 45}, {89, 45, 45}},
      {{-89.5f, 300, 120}, {270.5f, 300, 120}},
      {{0, 180, 0}, {0, 180, 0}},
      {{0, 0, -0.001f}, {0, 0, 359.999f}},
      {{30, 0, 720}, {30, 0, 0}},
      // Beyond +-90 about x the same rotation has a canonical form with x folded back.
      {{100, 0, 0}, {80, 180, 180}},
      {{180, 0, 0}, {0, 180, 180}},
  };
  for (const Case& c : cases) {
    const Quaternion q = Quaternion::Euler(c.input);
    const Vector3 angles = q.EulerAngles();
    // Near 90 degrees about x the sine is almost flat, so a small error in the quaternion grows
    // into a larger one in the angle; the tolerance of 2e-3 leaves room for that.
    ExpectNear(angles, c.expected, 2e-3f);
    ExpectSameRotation(Quaternion::Euler(angles), q);
  }
}

TEST(Quaternion, EulerAnglesStayInRangeAndSurviveGimbalLock) {
  // At +-90 about x, the y and z turns share one axis and only their combination can be recovered.
  // The input angles therefore need not come back, and the test compares the rotations instead.
  const Vector3 inputs[] = {{90, 30, 0}, {-90, 0, 40}, {90, 10, 50}, {270, 0, 0}, {0, -0.0001f, 0}, {0, 360, 0}};
  for (const Vector3& input : inputs) {
    const Quaternion q = Quaternion::Euler(input);
    const Vector3 angles = q.EulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(angles[axis], 0.0f);
      // The upper bound is strict. Adding 360 to a tiny negative angle such as -1e-6 rounds to 360
      // in float, which would break it.
      EXPECT_LT(angles[axis], 360.0f);
    }
    ExpectSameRotation(Quaternion::Euler(angles), q);
  }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUpUp) {
  ExpectSameRotation(Quaternion::LookRotation(Vector3::Forward()), Quaternion::Identity());
  ExpectSameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0));
  ExpectSameRotation(Quaternion::LookRotation(Vector3::Back()), Quaternion::Euler(0, 180, 0));
  // None of these may be vertical: the rotated up axis would then be horizontal and up.y no longer
  // positive. Their lengths differ from 1, so LookRotation has to cope with unnormalized input.
  const Vector3 directions[] = {{1, 1, 0}, {-3, 0.5f, 2}, {0, -1, 1}, {0.1f, 0, -5}};
  for (const Vector3& direction : directions) {
    const Quaternion q = Quaternion::LookRotation(direction);
    ExpectNear(q * Vector3::Forward(), direction.Normalized());
    const Vector3 up = q * Vector3::Up();
    EXPECT_NEAR(Vector3::Dot(up, direction.Normalized()), 0.0f, 1e-4f);
    EXPECT_GT(up.y, 0.0f);
    // No roll: the rotated right axis stays horizontal.
    EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-4f);
  }
  // Looking straight along the up hint still looks there; a zero direction is no rotation.
  ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
  ExpectSameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
  // With right as the up hint the rotation is a pure roll about z.
  ExpectNear(Quaternion::LookRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Up(), Vector3::Right());
}

TEST(Quaternion, FromToRotationMapsOneDirectionOntoTheOther) {
  // Opposite directions have a zero cross product and so no single turning axis. Any perpendicular
  // one is correct, which is why only the mapped direction is compared. The last pair has a zero
  // cross product as well, but needs no turn.
  const std::pair<Vector3, Vector3> cases[] = {{Vector3::Forward(), Vector3::Right()},
                                               {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
                                               {Vector3::Up(), Vector3::Down()},
                                               {Vector3::Right(), Vector3::Left()},
                                               {Vector3(2, 0, 0), Vector3(5, 0, 0)}};
  for (const auto& [from, to] : cases) {
    const Quaternion q = Quaternion::FromToRotation(from, to);
    ExpectNear(q * from.Normalized(), to.Normalized());
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}

TEST(Quaternion, AngleAxisRoundTripAndAngleBetween) {
  // The axis is not of unit length; it comes back normalized, at about (0.707, 0.707, 0).
  const Quaternion q = Quaternion::AngleAxis(70, Vector3(1, 1, 0));
  float angle = 0;
  Vector3 axis;
  q.ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70.0f, 1e-3f);
  ExpectNear(axis, Vector3(1, 1, 0).Normalized());
  // No turn has no axis of its own, so right is returned as a fixed, usable unit vector.
  Quaternion::Identity().ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 0.0f, 1e-3f);
  ExpectNear(axis, Vector3::Right());
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f, 1e-2f);
  // This needs exactly 0. If the dot product of q with itself rounds to the float just below 1, an
  // arc cosine alone would report about 0.04 degrees.
  EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
  ExpectSameRotation(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, InverseUndoesTheRotation) {
  const Quaternion q = Quaternion::Euler(33, -71, 12);
  ExpectSameRotation(Quaternion::Inverse(q) * q, Quaternion::Identity());
  ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
}

TEST(Quaternion, InterpolationTakesTheShortArc) {
  ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f),
                     Quaternion::Euler(0, 45, 0));
  // From 10 to 350 the short arc crosses 0; the long one would have its middle at 180.
  ExpectSameRotation(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                     Quaternion::Identity());
  ExpectSameRotation(Quaternion::Lerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
                     Quaternion::Identity());
  // Slerp limits t to 1 and stops at 90 degrees, whereas SlerpUnclamped below carries on past its
  // end to 2 * 40 = 80.
  ExpectSameRotation(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 3.0f),
                     Quaternion::Euler(0, 90, 0));
  ExpectSameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), Quaternion::Euler(0, 40, 0), 2.0f),
                     Quaternion::Euler(0, 80, 0));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
  const Quaternion target = Quaternion::Euler(0, 90, 0);
  Quaternion current = Quaternion::Identity();
  for (int step = 1; step <= 9; ++step) {
    current = Quaternion::RotateTowards(current, target, 10);
    EXPECT_NEAR(Quaternion::Angle(current, Quaternion::Identity()), 10.0f * step, 1e-2f);
  }
  // After nine steps at most a rounding error is left, far less than the step, so the call must
  // return the target and not turn past it.
  EXPECT_EQ(Quaternion::RotateTowards(current, target, 10), target);
}

TEST(Quaternion, NormalizeAndEquality) {
  // A zero quaternion can't be scaled to unit length, and dividing by its length would give NaN;
  // it becomes the identity.
  ExpectSameRotation(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
  const Quaternion scaled(0, 2, 0, 2);
  EXPECT_NEAR(Quaternion::Dot(scaled.Normalized(), scaled.Normalized()), 1.0f, 1e-6f);
  EXPECT_EQ(Quaternion::Euler(0, 45, 0), Quaternion::AngleAxis(45, Vector3::Up()));
  // One degree apart, the dot product is still cos(0.5 degrees), about 0.99996, so any slack in
  // the equality must be finer than that.
  EXPECT_NE(Quaternion::Euler(0, 45, 0), Quaternion::Euler(0, 46, 0));
}

}  // namespace
}  // namespace engine
