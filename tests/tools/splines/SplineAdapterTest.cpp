/*
 * Checks the conversions between a parameter along the whole spline, a segment with its local
 * parameter, and a position. The parameter is a share of the total length, so the tests use
 * segment lengths that give easy fractions. The later tests cover ties at a shared corner and
 * splines that have no segment or no length, where fixed fallback values come back.
 */
#include <gtest/gtest.h>

#include "tests/tools/splines/SplineFixture.h"
#include "tools/splines/SplineAdapter.h"
#include "tools/splines/SplineAdapterTestDemo.h"

namespace splines_test {
namespace {

using engine::Vector3;

class SplineAdapterTest : public SplineFixture {};

// A straight spline of length 10 whose two segments are 4 and 6 long.
TEST_F(SplineAdapterTest, ParametersAreLengthFractions) {
  engine::Spline* s = MakeSpline({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
  // On length 10, tf 0.5 lies 5 along, which is 1 into the second segment of 6, hence 1/6. The
  // boundary 0.4 belongs to the later segment, and values outside 0..1 are clamped to the ends.
  struct Case {
    float tf;
    int segment;
    float localTf;
  } cases[] = {{0.5f, 1, 1.0f / 6}, {0.2f, 0, 0.5f}, {0.4f, 1, 0}, {1.7f, 1, 1}, {-1, 0, 0}};
  for (const Case& c : cases) {
    float local = -5;
    engine::SplineControlPoint* seg = SplineAdapter::TfToSegment(s, c.tf, local);
    EXPECT_EQ(seg, s->Segment(c.segment)) << c.tf;
    EXPECT_NEAR(local, c.localTf, 1e-5f) << c.tf;
  }
  // 4 plus half of 6 is 7 of 10.
  EXPECT_NEAR(SplineAdapter::SegmentToTF(s->Segment(1), 0.5f), 0.7f, 1e-6f);
  SplineAdapterTestDemo::TFState state;
  state._tf = 0.9f;
  EXPECT_FLOAT_EQ(state.tf(), 0.9f);
  // Once a segment is set, tf() is worked out from it and _tf no longer counts; segment 1 starts
  // at 0.4.
  state.seg = s->Segment(1);
  EXPECT_NEAR(state.tf(), 0.4f, 1e-6f);
  EXPECT_NEAR(SplineAdapter::LocalPosition(s, 0.7f).x, 7, 1e-4f);
  EXPECT_NEAR(SplineAdapter::LocalPosition(s, 3.0f).x, 10, 1e-4f);  // clamped to the end
  s->transform()->SetPosition({0, 5, 0});
  EXPECT_NEAR(SplineAdapter::WorldPosition(s, 0.5f).y, 5, 1e-5f);
}

TEST_F(SplineAdapterTest, NearestPointTiesGoToTheLaterSegment) {
  engine::Spline* s = MakeSpline({{0, 0, 0}, {4, 0, 0}, {4, 0, 6}});
  Vector3 nearest;
  // (6, 0, -2) is as near to the corner from segment 0's end as from segment 1's start.
  const float tf = SplineAdapter::GetNearestLocalPointTF(s, {6, 0, -2}, nearest, 0, -1);
  EXPECT_NEAR(tf, 0.4f, 1e-5f);
  float local = 0;
  EXPECT_EQ(SplineAdapter::TfToSegment(s, tf, local), s->Segment(1));
  EXPECT_NEAR(nearest.x, 4, 1e-4f);
  // A range of one segment only looks there.
  EXPECT_NEAR(SplineAdapter::GetNearestLocalPointTF(s, {4, 0, 5}, nearest, 0, 0), 0.4f, 1e-5f);
}

TEST_F(SplineAdapterTest, NoSegmentsOrNoLength) {
  // A single point makes no segment, so the result is -1 and the preset nines are overwritten with
  // zero.
  engine::Spline* empty = MakeSpline({{1, 2, 3}}, engine::SplineInterpolation::Linear, "Lonely");
  Vector3 nearest{9, 9, 9};
  EXPECT_EQ(SplineAdapter::GetNearestLocalPointTF(empty, {0, 0, 0}, nearest, 0, -1), -1);
  EXPECT_EQ(nearest, Vector3::Zero());

  // Two points in one place form a segment of length 0, for which no length fraction exists.
  engine::Spline* flat = MakeSpline({{1, 0, 0}, {1, 0, 0}}, engine::SplineInterpolation::Linear, "Flat");
  float local = 0;
  EXPECT_EQ(SplineAdapter::TfToSegment(flat, 0.5f, local), nullptr);
  EXPECT_EQ(local, -1);
  EXPECT_TRUE(Log().Contains("TfToSegment Error:", engine::LogLevel::Error));
  EXPECT_TRUE(Log().Contains(" --> Flat -> tf:0.5 --> road Length 0"));
  EXPECT_EQ(SplineAdapter::TfToForward(flat, 0.5f), Vector3::Zero());
  EXPECT_EQ(SplineAdapter::GetOrientationFast(flat, 0.5f), engine::Quaternion::Identity());
}

}  // namespace
}  // namespace splines_test
