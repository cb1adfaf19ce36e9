/*
 * Checks the arithmetic and geometry of the two-, three- and four-component vectors against
 * results that can be worked out by hand. Angles come back in degrees, but RotateTowards takes its
 * turning limit in radians. Degenerate input such as zero, parallel or opposite vectors gets its
 * own cases, because there a plain formula would divide by zero or have no single answer. Where
 * many answers are right, only length and angle are checked.
 */
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

// Compares each component on its own with an absolute tolerance, so a failure names the axis that
// is off and callers can loosen the limit where errors add up.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Vector, EqualityIsApproximate) {
  // A difference of about 0.000001 counts as equal and one of 0.001 does not, so EXPECT_EQ on
  // vectors in these tests is not a bitwise check.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.001f));
  EXPECT_EQ(Vector2(0.1f + 0.2f, 0), Vector2(0.3f, 0));
  EXPECT_NE(Vector4(0, 0, 0, 1), Vector4::Zero());
}

TEST(Vector, ConversionsBetweenSizes) {
  const Vector2 flat(Vector3(1, 2, 3));
  EXPECT_EQ(flat.x, 1.0f);
  EXPECT_EQ(flat.y, 2.0f);
  // The smaller vector converts without a cast, and the added component is zero.
  const Vector3 raised = Vector2(4, 5);
  EXPECT_EQ(raised, Vector3(4, 5, 0));
  const Vector4 wide = Vector3(1, 2, 3);
  // The added w is 0, not 1, so code that needs a position in homogeneous coordinates has to set w
  // itself.
  EXPECT_EQ(wide, Vector4(1, 2, 3, 0));
  EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
}

TEST(Vector, IndexingReadsComponentsAndRejectsOthers) {
  Vector3 v(1, 2, 3);
  // Indexing a non-const vector gives access to the component itself, so the write must show up in
  // y.
  v[1] = 7;
  EXPECT_EQ(v.y, 7.0f);
  EXPECT_EQ(v[2], 3.0f);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_THROW(Vector4()[4], std::out_of_range);
}

TEST(Vector, NormalizingTinyVectorsGivesZero) {
  // A length of 1e-7 is too small to give a dependable direction, so the result is zero and not
  // (1, 0, 0).
  EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3::Zero());
  // The length is 5, so the components become 3/5 and 4/5.
  EXPECT_EQ(Vector3(0, 3, 4).Normalized(), Vector3(0, 0.6f, 0.8f));
  Vector2 v(3, 4);
  v.Normalize();
  EXPECT_FLOAT_EQ(v.Magnitude(), 1.0f);
}

TEST(Vector, CrossFollowsTheAxes) {
  // The three checks go round the axes in cyclic order. Swapping the two arguments of a cross
  // product flips the sign, so these also fix the argument order.
  ExpectNear(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  ExpectNear(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  ExpectNear(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(Vector, AnglesInDegreesAndZeroForZeroVectors) {
  struct Case {
    Vector3 from, to;
    float angle;
    float signedAboutUp;
  };
  // With Up as the axis, turning from Forward to Right is positive and to Left negative. Exactly
  // opposite vectors give +180. Length does not matter, as the row with Forward * 5 shows, and a
  // zero vector gives 0 instead of a NaN.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Right(), 90, 90},     {Vector3::Forward(), Vector3::Left(), 90, -90},
      {Vector3::Forward(), Vector3(1, 0, 1), 45, 45},     {Vector3::Forward(), Vector3::Back(), 180, 180},
      {Vector3::Forward(), Vector3::Forward() * 5, 0, 0}, {Vector3::Zero(), Vector3::Right(), 0, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, Vector3::Up()), c.signedAboutUp, 1e-3f);
  }
  EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2(-1, 1)), 135.0f, 1e-3f);
  // In two dimensions the positive sense is counter-clockwise, from Right towards Up.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-3f);
  EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
}

TEST(Vector, ProjectionAndReflection) {
  const Vector3 v(3, 4, 5);
  // The dot product is 4 * 2 = 8 and the squared length of the axis is 4, so the result is 2 * (0,
  // 2, 0). The length of the axis cancels out.
  ExpectNear(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
  ExpectNear(Vector3::ProjectOnPlane(v, Vector3::Up()), Vector3(3, 0, 5));
  // The squared length of the axis is the divisor, so a zero axis needs its own answer, which is
  // the zero vector.
  ExpectNear(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
  // The dot product with the normal is -1, and taking away twice that part turns y from -1 to 1.
  ExpectNear(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
  EXPECT_EQ(Vector2::Reflect(Vector2(1, -1), Vector2::Up()), Vector2(1, 1));
}

TEST(Vector, MoveTowardsAndClampMagnitudeNeverOvershoot) {
  ExpectNear(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
  // The distance of 1 is shorter than the step of 3, so the move ends on the target.
  ExpectNear(Vector3::MoveTowards(Vector3::Zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
  // Start and target are equal, so there is no direction to divide by the distance.
  EXPECT_EQ(Vector2::MoveTowards(Vector2(1, 1), Vector2(1, 1), 1), Vector2(1, 1));
  // The length is 50, so the vector is scaled by 5 / 50; the shorter one below stays as it is.
  ExpectNear(Vector3::ClampMagnitude(Vector3(0, 30, 40), 5), Vector3(0, 3, 4));
  ExpectNear(Vector3::ClampMagnitude(Vector3(0, 3, 0), 5), Vector3(0, 3, 0));
  ExpectNear(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
  // Lerp limits t to 1 and stops at the end point, while LerpUnclamped carries on to twice the
  // distance.
  ExpectNear(Vector3::Lerp(Vector3::Zero(), Vector3(10, 0, 0), 2), Vector3(10, 0, 0));
  ExpectNear(Vector3::LerpUnclamped(Vector3::Zero(), Vector3(10, 0, 0), 2), Vector3(20, 0, 0));
}

TEST(Vector, SlerpTurnsDirectionAndBlendsLength) {
  const Vector3 half = Vector3::Slerp(Vector3::Right() * 2, Vector3::Forward() * 4, 0.5f);
  // Length and direction are blended separately: half way between 2 and 4 is 3, and half of the 90
  // degrees is 45.
  EXPECT_NEAR(half.Magnitude(), 3.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(half, Vector3::Right()), 45.0f, 1e-3f);
  EXPECT_NEAR(Vector3::Angle(half, Vector3::Forward()), 45.0f, 1e-3f);
  // Opposite directions still give a unit vector half way round.
  const Vector3 opposite = Vector3::Slerp(Vector3::Right(), Vector3::Left(), 0.5f);
  // Opposite directions share no single plane, so the turn may go round any axis. Only the length
  // and the right angle are fixed.
  EXPECT_NEAR(opposite.Magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(opposite, Vector3::Right()), 90.0f, 1e-3f);
  ExpectNear(Vector3::Slerp(Vector3::Right(), Vector3::Up(), 2.0f), Vector3::Up());
}

TEST(Vector, RotateTowardsLimitsTurnAndLengthChange) {
  // Both limits take effect: PI / 4 allows 45 of the 90 degrees, and the length may grow by 1 of
  // the 2 it lacks, from 1 to 2.
  const Vector3 turned = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3, Mathf::PI / 4, 1.0f);
  EXPECT_NEAR(Vector3::Angle(turned, Vector3::Forward()), 45.0f, 1e-3f);
  EXPECT_NEAR(turned.Magnitude(), 2.0f, 1e-4f);
  // The angle alone would also fit a turn away from the target; a positive x shows that it went
  // towards Right.
  EXPECT_GT(turned.x, 0.0f);
  ExpectNear(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), Mathf::PI, 0.0f), Vector3::Right());
}

TEST(Vector, SmoothDampConvergesWithoutOvershoot) {
  const Vector3 target(10, -4, 2);
  // The start is the origin, so the target vector is also the approach direction, which the dot
  // product check in the loop relies on.
  Vector3 position = Vector3::Zero();
  // Passed to every SmoothDamp call and kept outside the loop, because it carries the motion from
  // one frame to the next.
  Vector3 velocity = Vector3::Zero();
  float previousDistance = Vector3::Distance(position, target);
  for (int frame = 0; frame < 500; ++frame) {
    const Vector3 next = Vector3::SmoothDamp(position, target, velocity, 0.3f, 15.0f, 0.02f);
    // At a top speed of 15, a step of 0.02 covers at most 0.3. The factor 1.001 leaves room for
    // rounding.
    ASSERT_LE(Vector3::Distance(next, position), 15.0f * 0.02f * 1.001f);
    const float distance = Vector3::Distance(next, target);
    ASSERT_LE(distance, previousDistance + 1e-5f);
    // Never passes the target along the approach direction.
    ASSERT_GE(Vector3::Dot(target - next, target), -1e-4f);
    previousDistance = distance;
    position = next;
  }
  ExpectNear(position, target, 1e-3f);
}

TEST(Vector, OrthoNormalizeBuildsAnOrthonormalBasis) {
  Vector3 normal(0, 0, 5);
  Vector3 tangent(1, 0, 1);
  Vector3 binormal(1, 1, 1);
  // The order of the arguments decides the result. The normal is only scaled to (0, 0, 1); the
  // tangent loses its z part and becomes (1, 0, 0); the binormal loses both its z and x parts and
  // becomes (0, 1, 0).
  Vector3::OrthoNormalize(normal, tangent, binormal);
  ExpectNear(normal, Vector3::Forward());
  ExpectNear(tangent, Vector3::Right());
  ExpectNear(binormal, Vector3::Up());
  // A tangent parallel to the normal is replaced by some perpendicular one.
  Vector3 n = Vector3::Up();
  Vector3 t = Vector3::Up() * 2;
  Vector3::OrthoNormalize(n, t);
  EXPECT_NEAR(t.Magnitude(), 1.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(n, t), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
