/*
 * Builds meshes along small splines with each kind of maker and compares vertices, indices,
 * texture coordinates and colliders with values worked out by hand. A test makes a spline,
 * attaches a maker, sets its public fields and calls UpdateMesh; Built then gives the mesh to
 * inspect. Changed fields show only after another UpdateMesh, and settings left from an earlier
 * step of a test still apply. The last test calls no UpdateMesh and instead steps a frame to see
 * which makers build by themselves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "tests/tools/splines/SplineFixture.h"
#include "tools/splines/SplineFenceMaker.h"
#include "tools/splines/SplinePlaneMaker.h"
#include "tools/splines/SplineRectangleMaker.h"
#include "tools/splines/SplineRoadMaker.h"
#include "tools/splines/SplineSectionAssetMaker.h"

namespace splines_test {
namespace {

using engine::Mesh;
using engine::Vector2;
using engine::Vector3;

// Copies count entries starting at from. The range must lie inside v, since nothing checks it
// here.
std::vector<int> Slice(const std::vector<int>& v, size_t from, size_t count) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

class MakerGeometryTest : public SplineFixture {
 protected:
  // A bar of 2 × 1 along 10 m of +z: two sections.
  SplineRectangleMaker* StraightTube(NormalDirection faces = NormalDirection::Front) {
    // The points are 10 apart on the z axis, so a vertex's x and y are its offset from the centre
    // line. The normal test relies on this.
    auto* maker = MakeMaker<SplineRectangleMaker>(MakeSpline({{0, 0, 0}, {0, 0, 10}}));
    maker->rectangeSize = {2, 1};
    maker->normalDirection = faces;
    return maker;
  }
  // A bend through six points, as the authored scenes use.
  engine::Spline* Curved() {
    return MakeSpline({{0, 0, 0}, {4, 0, 2}, {6, 0, 6}, {5, 0, 10}, {8, 0, 13}, {12, 0, 14}},
                      engine::SplineInterpolation::Curved, "curved");
  }
};

// A section has 6 vertices, so two sections give 12, and the 6 sides between them give 2 triangles
// each. Both doubles the triangles but shares the vertices. A solid cap takes 4 triangles per end:
// 12 + 8 = 20. A hollow tube adds 12 inner vertices and 12 inner triangles, and its caps are rings
// of 6 quads, 12 triangles per end: 24 + 24 = 48.
TEST_F(MakerGeometryTest, TubeCountsFaces) {
  struct Case {
    const char* name;
    NormalDirection faces;
    Vector2 hollow;
    bool caps;
    int vertices, triangles;
  } cases[] = {
      {"solid front", NormalDirection::Front, {0, 0}, false, 12, 12},
      {"solid both", NormalDirection::Both, {0, 0}, false, 12, 24},
      {"solid front with caps", NormalDirection::Front, {0, 0}, true, 12, 20},
      {"hollow front", NormalDirection::Front, {0.5f, 0.5f}, false, 24, 24},
      {"hollow without outer faces", NormalDirection::None, {0.5f, 0.5f}, false, 24, 24},
      {"hollow front with caps", NormalDirection::Front, {0.5f, 0.5f}, true, 24, 48},
  };
  for (const Case& c : cases) {
    auto* maker = StraightTube(c.faces);
    maker->hollowShapePercent = c.hollow;
    maker->hollowShapeCapFlag = c.caps;
    maker->UpdateMesh();
    auto mesh = Built(maker);
    ASSERT_TRUE(mesh) << c.name;
    EXPECT_EQ(mesh->vertexCount(), c.vertices) << c.name;
    EXPECT_EQ(mesh->triangleCount(), c.triangles) << c.name;
    EXPECT_TRUE(Log().Contains("Spline mesh: spline, " + std::to_string(c.vertices) + " vertices, " +
                               std::to_string(c.triangles) + " triangles"))
        << c.name;
    // Each case creates its own object, so the finished one is removed before the next is built.
    engine::DestroyImmediate(maker->gameObject());
  }
}

TEST_F(MakerGeometryTest, TubeSectionsIndicesAndTextureCoordinates) {
  auto* maker = StraightTube();
  maker->UpdateMesh();
  auto mesh = Built(maker);
  ASSERT_TRUE(mesh);
  // The section runs along the top edge from -x to +x and back along the bottom. This order fixes
  // the winding of the sides and the indices of the caps. Vertex j of the next section is j + 6.
  const std::vector<Vector3> section0 = {{-1, 0.5f, 0}, {0, 0.5f, 0}, {1, 0.5f, 0},
                                         {1, -0.5f, 0}, {0, -0.5f, 0}, {-1, -0.5f, 0}};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(mesh->vertices()[static_cast<size_t>(j)], section0[static_cast<size_t>(j)]) << j;
    EXPECT_EQ(mesh->vertices()[static_cast<size_t>(j + 6)], section0[static_cast<size_t>(j)] + Vector3(0, 0, 10)) << j;
  }
  const std::vector<int> tris = mesh->triangles();
  // Side j is made of the triangles (j, j + 6, j + 7) and (j, j + 7, j + 1).
  EXPECT_EQ(Slice(tris, 0, 12), (std::vector<int>{0, 6, 7, 0, 7, 1, 1, 7, 8, 1, 8, 2}));
  EXPECT_EQ(Slice(tris, 30, 6), (std::vector<int>{5, 11, 6, 5, 6, 0}));  // the last side wraps to vertex 0
  // v follows the way around the section. Neighbouring vertices are 1 apart here, so v climbs from
  // -1 at the top middle to 2 at the bottom middle on both sides, and the closing side from vertex
  // 5 to vertex 0 needs no duplicated seam vertex. u is the distance along the spline, 0 and then
  // 10.
  const float v[] = {0, -1, 0, 1, 2, 1};
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(mesh->uv()[static_cast<size_t>(j)], Vector2(0, v[j])) << j;
    EXPECT_EQ(mesh->uv()[static_cast<size_t>(j + 6)], Vector2(10, v[j])) << j;
  }
  // Bounds: the spline's box grown by the half sizes.
  EXPECT_EQ(mesh->bounds().Min(), Vector3(-1, -0.5f, 0));
  EXPECT_EQ(mesh->bounds().Max(), Vector3(1, 0.5f, 10));
  // Front faces look away from the centre line.
  for (int i = 0; i < mesh->vertexCount(); ++i) {
    const Vector3 p = mesh->vertices()[static_cast<size_t>(i)];
    // Dropping z leaves the vector from the centre line to the vertex, so a positive product means
    // that the normal points outwards.
    EXPECT_GT(Vector3::Dot(mesh->normals()[static_cast<size_t>(i)], Vector3(p.x, p.y, 0)), 0.1f) << i;
  }
  // The collider holds the very triangles.
  auto* collider = maker->GetComponent<engine::MeshCollider>();
  ASSERT_TRUE(collider);
  EXPECT_EQ(collider->triangles(), tris);
  EXPECT_EQ(collider->vertices(), mesh->vertices());

  // Vertical swaps the two coordinates: vertex 7, the top middle of the second section, goes from
  // (10, -1) to (-1, 10).
  maker->uvRepeatDirection = UVRepeatDirection::Vertical;
  maker->UpdateMesh();
  EXPECT_EQ(Built(maker)->uv()[7], Vector2(-1, 10));
}

TEST_F(MakerGeometryTest, TubeCapsAndInnerTube) {
  auto* maker = StraightTube();
  maker->hollowShapeCapFlag = true;
  maker->UpdateMesh();
  std::vector<int> tris = Built(maker)->triangles();
  // The caps follow the 12 side triangles, hence index 36. The far cap repeats the near one with 6
  // added and the winding reversed, so that each looks out of its own end: (0, 1, 5) becomes (6,
  // 11, 7).
  EXPECT_EQ(Slice(tris, 36, 12), (std::vector<int>{0, 1, 5, 1, 4, 5, 1, 3, 4, 1, 2, 3}));
  EXPECT_EQ(Slice(tris, 48, 12), (std::vector<int>{6, 11, 7, 7, 11, 10, 7, 10, 9, 7, 9, 8}));

  maker->hollowShapePercent = {0.5f, 0.5f};
  maker->UpdateMesh();
  auto mesh = Built(maker);
  // The inner tube follows the outer one, half as wide and high, and faces inwards.
  EXPECT_EQ(mesh->vertices()[12], Vector3(-0.5f, 0.25f, 0));
  tris = mesh->triangles();
  // An outer side would read 12, 18, 19, 12, 19, 13. Here the last two indices of each triangle
  // are swapped, which turns the face towards the axis.
  EXPECT_EQ(Slice(tris, 36, 6), (std::vector<int>{12, 19, 18, 12, 13, 19}));
  // Outer and inner sides take 24 triangles, 72 indices, before the rings begin. Caps are still on
  // from the first half of the test. Each ring quad joins an outer edge, 0 to 1, with the inner
  // edge 12 to 13.
  EXPECT_EQ(Slice(tris, 72, 6), (std::vector<int>{0, 1, 12, 1, 13, 12}));  // the start ring
  // Vertex 13 is the top middle of the inner tube, so facing inwards means pointing down.
  EXPECT_LT(Vector3::Dot(mesh->normals()[13], Vector3::Up()), -0.5f);
}

TEST_F(MakerGeometryTest, TubeFrames) {
  // A hairpin: at the turn the mean of the two frames has no length; the section keeps its width there.
  auto* maker = MakeMaker<SplineRectangleMaker>(MakeSpline({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}}));
  maker->pointDirectionType = PointDirectionType::CaculateDirection;
  maker->Extrusion = MeshSegmentExtrusion::FixedF;
  // A step of 0.5 puts the second section, vertices 6 to 11, at the turn, halfway along the path
  // out and back.
  maker->ExtrusionParameter = 0.5f;
  maker->UpdateMesh();
  auto mesh = Built(maker);
  ASSERT_TRUE(mesh);
  // Normalising a vector without length would put NaN into the vertices, and a single one spoils
  // bounds and normals.
  for (const Vector3& p : mesh->vertices()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  // Vertices 6 and 8 are the two ends of the section's top edge, so their distance is the default
  // width of 1.
  EXPECT_NEAR(Vector3::Distance(mesh->vertices()[6], mesh->vertices()[8]), 1, 1e-4f);

  // A right-angle corner is mitred: the section there is stretched by 1 / cos 45.
  auto* corner = MakeMaker<SplineRectangleMaker>(MakeSpline({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 
                                                            engine::SplineInterpolation::Linear, "corner"));
  corner->pointDirectionType = PointDirectionType::CaculateDirection;
  corner->UpdateMesh();
  auto bent = Built(corner);
  EXPECT_NEAR(Vector3::Distance(bent->vertices()[6], bent->vertices()[8]), std::sqrt(2.0f), 1e-3f);
}

// The offset enters once, at the first section: 0.5, then 0.5 + 2 = 2.5, then 2.5 + 2 = 4.5.
// Adding it again for each section would make the texture drift along the tube.
TEST_F(MakerGeometryTest, UOfASectionRunsOnFromTheMeanOfTheOneBefore) {
  auto* maker = MakeMaker<SplineRectangleMaker>(MakeSpline({{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}));
  maker->textureUVOffset = {0.5f, 0};
  maker->UpdateMesh();
  auto mesh = Built(maker);
  for (int j = 0; j < 6; ++j) {
    EXPECT_FLOAT_EQ(mesh->uv()[static_cast<size_t>(6 + j)].x, 2.5f) << j;
    EXPECT_FLOAT_EQ(mesh->uv()[static_cast<size_t>(12 + j)].x, 4.5f) << j;
  }
}

TEST_F(MakerGeometryTest, FenceStrip) {
  auto* maker = MakeMaker<SplineFenceMaker>(MakeSpline({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
  maker->UpdateMesh();
  auto mesh = Built(maker);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->vertexCount(), 6);
  // Each section has two vertices, the even one at v = 0 and the odd one at v = 1. From section i
  // the quad is (2i, 2i + 1, 2i + 3) and (2i, 2i + 3, 2i + 2).
  EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4}));
  const std::vector<Vector2> uv = {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {4, 0}, {4, 1}};
  EXPECT_EQ(mesh->uv(), uv);
  // The strip stands upright, yet its normals point up instead of out of the face, so lighting is
  // the same on both sides.
  for (const Vector3& n : mesh->normals()) EXPECT_EQ(n, Vector3::Up());
  maker->normalDirection = NormalDirection::Both;
  maker->UpdateMesh();
  EXPECT_EQ(Built(maker)->triangleCount(), 8);
  // The back faces come after the 4 front triangles, reuse the same vertices and reverse the
  // winding.
  EXPECT_EQ(Slice(Built(maker)->triangles(), 12, 6), (std::vector<int>{0, 3, 1, 0, 2, 3}));

  // A ball thrown at the fence is stopped by its collider.
  Step();
  engine::RaycastHit hit;
  // The ray meets the first segment at half height. Both is still set, so the hit does not depend
  // on which side faces the ray.
  ASSERT_TRUE(engine::Physics::Raycast({1, 0.5f, -5}, {0, 0, 1}, hit, 20));
  EXPECT_NEAR(hit.point.z, 0, 1e-3f);
}

// The triangles fan out from vertex 0, so n points give n - 2 triangles. The texture coordinate is
// the position over the unit size, x / 2 and z / 4: (3, -2) gives (1.5, -0.5). Two points leave no
// triangle, but a mesh is still stored.
TEST_F(MakerGeometryTest, PlaneFan) {
  auto* maker = MakeMaker<SplinePlaneMaker>(
      MakeSpline({{3, 0, -2}, {6, 0, -2}, {6, 0, 2}, {3, 0, 4}, {0, 0, 2}}, engine::SplineInterpolation::Linear));
  maker->textureUnitSize = {2, 4};
  maker->UpdateMesh();
  auto mesh = Built(maker);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4}));
  EXPECT_EQ(mesh->uv()[0], Vector2(1.5f, -0.5f));
  auto* two = MakeMaker<SplinePlaneMaker>(MakeSpline({{0, 0, 0}, {1, 0, 0}}, engine::SplineInterpolation::Linear, "two"));
  two->UpdateMesh();
  EXPECT_EQ(Built(two)->triangleCount(), 0);
}

TEST_F(MakerGeometryTest, SectionProfileAndPreview) {
  auto* maker = MakeMaker<SplineSectionAssetMaker>(MakeSpline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
  // With no preview distance the mesh holds just the profile's points, which can be checked
  // directly.
  maker->preViewDistance = 0;
  maker->UpdateMesh();
  EXPECT_EQ(maker->uvList, (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(Built(maker)->uv()[1], Vector2(0, 0.5f));  // the profile value goes to v
  EXPECT_EQ(Built(maker)->triangleCount(), 0);
  EXPECT_TRUE(maker->meshInfo.starts_with("section vertexCount:3 ->  use Time"));

  // Mirroring negates x and reverses the texture values but keeps the order of the points. Back,
  // tried next on its own, reverses the order of the points, so the first vertex is the old last
  // one.
  maker->mirrorX = true;
  maker->UpdateMesh();
  EXPECT_EQ(Built(maker)->vertices()[2], Vector3(-2, 0, 0));
  EXPECT_EQ(maker->uvList, (std::vector<float>{1, 0.5f, 0}));
  maker->mirrorX = false;
  maker->normalDirection = NormalDirection::Back;
  maker->UpdateMesh();
  EXPECT_EQ(Built(maker)->vertices()[0], Vector3(2, 0, 0));

  maker->normalDirection = NormalDirection::Front;
  maker->uvMode = SectionHorizontalUvMode::Custom;
  // A custom list with at least one value per point is left alone, extra values included. One that
  // is too short for the three points is replaced by the even spread.
  maker->uvList = {5, 6, 7, 8, 9};
  maker->UpdateMesh();
  EXPECT_EQ(maker->uvList.size(), 5u);
  maker->uvList = {5, 6};
  maker->UpdateMesh();
  EXPECT_EQ(maker->uvList, (std::vector<float>{0, 0.5f, 1}));

  // Fixed length: one repeat per 4 m, a 2 m profile centred in it.
  EXPECT_FLOAT_EQ(SplineSectionAssetMaker::CaculateUVValue(0, 2, SectionHorizontalUvAlign::Middle,
                                                           SectionHorizontalUvMode::FixLength, 4, 1, 0),
                  0.25f);
  EXPECT_FLOAT_EQ(SplineSectionAssetMaker::CaculateUVValue(2, 2, SectionHorizontalUvAlign::Middle,
                                                           SectionHorizontalUvMode::FixLength, 4, 1, 0),
                  0.75f);

  // A hollow profile of four points: 9 vertices, 6 triangles with caps; its preview 18 vertices.
  auto* hollow = MakeMaker<SplineSectionAssetMaker>(
      MakeSpline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, engine::SplineInterpolation::Linear, "hollow"));
  hollow->hollowShapePercent = {0.5f, 0.5f, 0.5f};
  hollow->hollowShapeCapFlag = true;
  hollow->UpdateMesh();
  ASSERT_TRUE(hollow->sectionMesh);
  EXPECT_EQ(hollow->sectionMesh->vertexCount(), 9);
  EXPECT_EQ(hollow->sectionMesh->triangleCount(), 6);
  // Index 4, right after the four profile points, is the middle of the profile: (0 + 3) / 2 = 1.5.
  EXPECT_EQ(hollow->sectionMesh->vertices()[4], Vector3(1.5f, 0, 0));
  auto preview = Built(hollow);
  EXPECT_EQ(preview->vertexCount(), 18);
  // The preview is two copies of the 9 vertices: 16 triangles run between them and each copy adds
  // its own 6 as an end.
  EXPECT_EQ(preview->triangleCount(), 16 + 6 + 6);
  EXPECT_EQ(preview->vertices()[9], Vector3(0, 0, 1));
  EXPECT_EQ(preview->uv()[9].x, 1);  // the far copy's second coordinate, swapped back into u
}

// Pointers are compared, not contents: after a build that cannot succeed, filter and collider must
// still hold the same mesh object, so a bad range does not wipe out a stored mesh.
TEST_F(MakerGeometryTest, AFailedBuildKeepsTheStoredMeshAndCollider) {
  for (int kind = 0; kind < 3; ++kind) {
    engine::Spline* s = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    SplineMeshMaker* maker = nullptr;
    if (kind == 0) maker = MakeMaker<SplineFenceMaker>(s);
    if (kind == 1) maker = MakeMaker<SplineRectangleMaker>(s);
    if (kind == 2) maker = MakeMaker<SplineSectionAssetMaker>(s);
    maker->UpdateMesh();
    auto stored = Built(maker);
    ASSERT_TRUE(stored) << kind;
    // Equal limits leave no stretch of the spline to build along.
    maker->FromTF = maker->ToTF = 0.3f;
    maker->UpdateMesh();
    EXPECT_EQ(Built(maker), stored) << kind;
    EXPECT_EQ(maker->GetComponent<engine::MeshCollider>()->sharedMesh(), stored) << kind;
  }
}

// Vertex arrays must be empty or as long as the vertex list. When one mesh has uv, normals or
// tangents and the other lacks them, the gap is filled so that the later entries stay with their
// own vertices.
TEST_F(MakerGeometryTest, CombineFillsMissingArrays) {
  auto a = Mesh::CreatePrimitive(engine::PrimitiveType::Cube);
  a->SetTangents(std::vector<engine::Vector4>(static_cast<size_t>(a->vertexCount()), {1, 0, 0, 1}));
  auto b = std::make_shared<Mesh>();
  b->SetVertices(std::vector<Vector3>(8, Vector3(1, 2, 3)));
  // Vertices 3 and 4 belong to no triangle but are still carried over, so the indices of the
  // second mesh need just one shift, by na.
  b->SetTriangles({0, 1, 2, 5, 6, 7});
  auto c = SplineMeshMaker::CombineMesh(a, b);
  const int na = a->vertexCount();
  ASSERT_EQ(c->vertexCount(), na + 8);
  EXPECT_EQ(c->uv().size(), static_cast<size_t>(na + 8));
  EXPECT_EQ(c->normals().size(), static_cast<size_t>(na + 8));
  EXPECT_EQ(c->tangents().size(), static_cast<size_t>(na + 8));
  EXPECT_EQ(c->uv().back(), Vector2(0, 0));
  EXPECT_EQ(Slice(c->triangles(), a->triangles().size(), 6), (std::vector<int>{na, na + 1, na + 2, na + 5, na + 6, na + 7}));
  EXPECT_FALSE(SplineMeshMaker::CombineMesh(std::vector<std::shared_ptr<Mesh>>{}));
}

// Three cases share one frame: an empty filter is filled, a filter with a mesh keeps that very
// object, and the road maker builds nothing even though its filter is empty. All three splines end
// up disabled.
TEST_F(MakerGeometryTest, FirstFrameBuildsOnlyIntoAnEmptyFilter) {
  engine::Spline* empty = Curved();
  auto* builds = MakeMaker<SplineFenceMaker>(empty);
  engine::Spline* stored = MakeSpline({{0, 0, 0}, {0, 0, 1}}, engine::SplineInterpolation::Linear, "stored");
  auto* keeps = MakeMaker<SplineFenceMaker>(stored);
  auto kept = Mesh::CreatePrimitive(engine::PrimitiveType::Quad);
  keeps->targetMeshFilter->SetSharedMesh(kept);
  auto* road = MakeMaker<SplineRoadMaker>(MakeSpline({{0, 0, 0}, {0, 0, 1}}, engine::SplineInterpolation::Linear, "road"));
  Step();
  // Two vertices for each of the six spline points.
  EXPECT_EQ(Built(builds)->vertexCount(), 12);
  EXPECT_EQ(Built(keeps), kept);
  EXPECT_FALSE(Built(road));
  for (engine::Spline* s : {empty, stored, road->targetSpline.Get()}) EXPECT_FALSE(s->enabled());
  EXPECT_FALSE(Log().Contains("Spline mesh: road"));
}

}  // namespace
}  // namespace splines_test
