// Lines as strips: where the strip's corners go, its colours, and a spline line that follows its control points.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/spline/Spline.h"
#include "engine/spline/render/SplineLineRenderer.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class LineRendererTest : public testing::RuntimeFixture {};

// The strip has two corners per point, each half the local width away from the line. Width 1 at
// the start puts them at z = -0.5 and 0.5, and width 3 at the end gives 1.5.
TEST_F(LineRendererTest, StripSpreadsAcrossTheLineWithBlendedWidthAndColour) {
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->alignment = LineAlignment::TransformZ;  // lying flat, seen from above
  line->startWidth = 1;
  line->endWidth = 3;
  line->startColor = Color(1, 0, 0, 1);
  line->endColor = Color(0, 0, 1, 1);
  line->SetPositions({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  Step();
  const Mesh& mesh = *line->StripMesh();
  ASSERT_EQ(mesh.vertices().size(), 6u);
  ExpectNear(mesh.vertices()[0], {0, 0, -0.5f}, "start, one side");
  ExpectNear(mesh.vertices()[1], {0, 0, 0.5f}, "start, other side");
  ExpectNear(mesh.vertices()[5], {10, 0, 1.5f}, "end is wider");
  // Three points make two quads, each of two triangles with three indices.
  EXPECT_EQ(mesh.triangles().size(), 12u);
  // Corner 2 belongs to the middle point, halfway along, so it is half red and half blue.
  EXPECT_NEAR(mesh.colors()[2].r, 0.5f, 1e-4f);
  EXPECT_NEAR(mesh.colors()[2].b, 0.5f, 1e-4f);

  // World-space points stay where they are when the object moves.
  line->transform()->SetPosition({0, 0, 4});
  Step();
  // The mesh is in the object's space: with the object at z = 4, a corner that stays at world z =
  // -0.5 is stored as -4.5.
  ExpectNear(line->StripMesh()->vertices()[0], {0, 0, -4.5f}, "follows the object's move");

  line->SetPositionCount(1);
  Step();
  EXPECT_TRUE(line->StripMesh()->vertices().empty()) << "one point draws nothing";
}

TEST_F(LineRendererTest, SplineLineFollowsItsControlPoints) {
  GameObject* g = GameObject::Create("road");
  auto* spline = g->AddComponent<Spline>();
  spline->interpolation = SplineInterpolation::Linear;
  spline->Add(std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}});
  auto* line = g->AddComponent<SplineLineRenderer>();
  Step();
  // Length 10 gives 11 positions, one per unit plus the starting one; stretching the spline to 20
  // gives 21.
  ASSERT_EQ(line->positionCount(), 11);
  ExpectNear(line->GetPosition(0), {0, 0, 0}, "first");
  ExpectNear(line->GetPosition(10), {10, 0, 0}, "last");
  spline->ControlPoint(1)->transform()->SetLocalPosition({20, 0, 0});
  // Nobody refreshes the line by hand: running a frame is enough for it to pick up the moved
  // point.
  Step();
  EXPECT_EQ(line->positionCount(), 21);
  ExpectNear(line->GetPosition(20), {20, 0, 0}, "moved end");
}

}  // namespace
}  // namespace engine
