/*
 * Checks how a spline is cut into parameters from 0 to 1 under the sampling rules of a
 * SplineFenceMaker. Each test builds a spline and puts the maker on the same object; the first two
 * compare the sampled parameters with worked values. GetSegmentPointTfWithCheckError fills a list
 * and returns true, with an error logged and the list empty, when sampling has to stop, while
 * GetSegmentPointTf hands the list back directly. The last test goes through UpdateMesh and
 * expects an error and no mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/tools/splines/SplineFixture.h"
#include "tools/splines/SplineAdapter.h"
#include "tools/splines/SplineFenceMaker.h"

namespace splines_test {
namespace {

using engine::Vector3;

class SamplingTest : public SplineFixture {};

TEST_F(SamplingTest, RulesOverARange) {
  // Three segments of 2, 3 and 5: their starts lie at 0, 0.2 and 0.5.
  engine::Spline* s = MakeSpline({{0, 0, 0}, {2, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  auto* maker = MakeMaker<SplineFenceMaker>(s);
  // The unit of parameter depends on the rule: a share of the length for FixedF, a length for
  // FixedDistance, degrees for Adaptive. On this spline of length 10 a distance of 4 is a step of
  // 0.4, so the samples are 0, 0.4, 0.8 and then the range end.
  struct Case {
    const char* name;
    MeshSegmentExtrusion rule;
    float parameter, from, to;
    std::vector<float> expected;  // empty: the range error
  } cases[] = {
      {"segment starts", MeshSegmentExtrusion::SegmentPoint, 1, 0, 1, {0, 0.2f, 0.5f, 1}},
      {"segment starts inside a range", MeshSegmentExtrusion::SegmentPoint, 1, 0.1f, 0.4f, {0.1f, 0.2f, 0.4f}},
      {"empty range", MeshSegmentExtrusion::SegmentPoint, 1, 0.3f, 0.3f, {}},
      {"fixed quarter steps", MeshSegmentExtrusion::FixedF, 0.25f, 0, 1, {0, 0.25f, 0.5f, 0.75f, 1}},
      {"fixed steps ending short", MeshSegmentExtrusion::FixedF, 0.3f, 0, 1, {0, 0.3f, 0.6f, 0.9f, 1}},
      {"range clamped to 0..1", MeshSegmentExtrusion::FixedF, 0.5f, -1, 2, {0, 0.5f, 1}},
      {"fixed distance", MeshSegmentExtrusion::FixedDistance, 4, 0, 1, {0, 0.4f, 0.8f, 1}},
      {"zero distance", MeshSegmentExtrusion::FixedDistance, 0, 0, 1, {}},
      {"negative angle", MeshSegmentExtrusion::Adaptive, -5, 0, 1, {}},
      // Steps that leave the parameter where it was end the sampling instead of repeating for ever.
      {"step lost in rounding", MeshSegmentExtrusion::FixedF, 1e-9f, 0.5f, 1, {}},
      {"distance lost in rounding", MeshSegmentExtrusion::FixedDistance, 1e-9f, 0.5f, 1, {}},
  };
  for (const Case& c : cases) {
    // The rows share one log, so an error left by an earlier row would fail a later row that
    // expects none.
    Log().Clear();
    // The stray 42 shows that the call empties the list first, also when it reports an error.
    std::vector<float> tfs{42};
    const bool stop = maker->GetSegmentPointTfWithCheckError(s, tfs, c.rule, c.parameter, c.from, c.to);
    ASSERT_EQ(tfs.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < tfs.size(); ++i) EXPECT_NEAR(tfs[i], c.expected[i], 1e-5f) << c.name << " #" << i;
    EXPECT_EQ(stop, c.expected.empty()) << c.name;
    EXPECT_EQ(Log().Contains("Error Tf Range Or ExtrusionParameter", engine::LogLevel::Error), c.expected.empty())
        << c.name;
  }
}

TEST_F(SamplingTest, AdaptiveFollowsTheTurnOfAQuarterCircle) {
  std::vector<Vector3> arc;
  // Ten points, 10 degrees apart on a radius of 10, turn the heading by 90 degrees in all.
  for (int i = 0; i <= 9; ++i) {
    const float a = static_cast<float>(i) * 10 * engine::Mathf::Deg2Rad;
    arc.push_back({10 * std::sin(a), 0, 10 * std::cos(a)});
  }
  engine::Spline* s = MakeSpline(arc, engine::SplineInterpolation::Curved);
  auto* maker = MakeMaker<SplineFenceMaker>(s);
  std::vector<float> tfs;
  ASSERT_FALSE(maker->GetSegmentPointTfWithCheckError(s, tfs, MeshSegmentExtrusion::Adaptive, 30, 0, 1));
  ASSERT_EQ(tfs.size(), 4u);  // 0, a turn of 30, of 60, and the end at 90
  // The last step is left out because it ends at the range end, not where the turn reaches 30
  // degrees.
  for (size_t i = 1; i + 1 < tfs.size(); ++i) {
    const float turned = Vector3::Angle(SplineAdapter::TfToForward(s, tfs[i - 1]), SplineAdapter::TfToForward(s, tfs[i]));
    EXPECT_NEAR(turned, 30, 1.0f) << i;
  }
  EXPECT_EQ(tfs.back(), 1);
  // On a straight spline nothing turns: one step to the end.
  engine::Spline* straight = MakeSpline({{0, 0, 0}, {0, 0, 50}}, engine::SplineInterpolation::Linear, "straight");
  EXPECT_EQ(maker->GetSegmentPointTf(straight, MeshSegmentExtrusion::Adaptive, 5, 0, 1), (std::vector<float>{0, 1}));
}

TEST_F(SamplingTest, ASplineOfOnePointStopsTheBuild) {
  engine::Spline* s = MakeSpline({{0, 0, 0}});
  auto* maker = MakeMaker<SplineFenceMaker>(s);
  maker->UpdateMesh();
  EXPECT_TRUE(Log().Contains("Point Count Limit Large Than 1", engine::LogLevel::Error));
  EXPECT_FALSE(Built(maker));
}

}  // namespace
}  // namespace splines_test
