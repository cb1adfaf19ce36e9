/*
 * Checks mesh geometry from three sources: the built-in primitives, arrays set by hand and mesh
 * files. The rule they share is winding: a triangle's corners run clockwise seen from its front,
 * so the cross product of its edges points the same way as its normals. The hand-built mesh also
 * shows that refused index lists change nothing and that sub-meshes are stored apart but read back
 * joined.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/scene/Resources.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

class MeshTest : public testing::RuntimeFixture {};

TEST_F(MeshTest, PrimitivesHaveTheirSizeAndOutwardClockwiseFaces) {
  struct Case {
    PrimitiveType type;
    Vector3 size;
  };
  const Case cases[] = {{PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
                        {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Capsule, {1, 2, 1}},
                        {PrimitiveType::Plane, {10, 0, 10}},  {PrimitiveType::Quad, {1, 1, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EnumName(c.type));
    auto m = Mesh::CreatePrimitive(c.type);
    EXPECT_EQ(m->bounds().Size(), c.size);
    EXPECT_EQ(m->bounds().center, Vector3::Zero());
    ASSERT_EQ(m->normals().size(), m->vertices().size());
    ASSERT_EQ(m->uv().size(), m->vertices().size());
    ASSERT_EQ(m->tangents().size(), m->vertices().size());
    // Every triangle, clockwise seen from the front, must face the way its normals point.
    const auto tris = m->triangles();
    ASSERT_FALSE(tris.empty());
    for (size_t i = 0; i < tris.size(); i += 3) {
      const Vector3 a = m->vertices()[tris[i]], b = m->vertices()[tris[i + 1]], cc = m->vertices()[tris[i + 2]];
      const Vector3 face = Vector3::Cross(b - a, cc - a);
      if (face.SqrMagnitude() < 1e-12f) continue;  // degenerate at the poles
      // The sum is not normalised because only the sign of the dot product counts. Adding all
      // three normals stands for the whole face on curved shapes, where each corner has its own.
      const Vector3 n = m->normals()[tris[i]] + m->normals()[tris[i + 1]] + m->normals()[tris[i + 2]];
      ASSERT_GT(Vector3::Dot(face, n), 0) << "triangle " << i / 3;
    }
  }
  EXPECT_EQ(Mesh::CreatePrimitive(PrimitiveType::Quad)->normals()[0], Vector3::Back());
}

TEST_F(MeshTest, BuiltMeshRecalculatesNormalsAndBoundsAndRefusesBadIndices) {
  Mesh m;
  m.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {5, 2, 1}});
  // The edges from corner 0 are (0, 0, 1) and (1, 0, 0), whose cross product is (0, 1, 0), hence
  // the Up normal expected next.
  ASSERT_TRUE(m.SetTriangles({0, 1, 2}));
  m.RecalculateNormals();
  EXPECT_EQ(m.normals()[0], Vector3::Up());
  m.RecalculateBounds();
  EXPECT_EQ(m.bounds().Min(), Vector3(0, 0, 0));
  // Vertex 3 belongs to no triangle yet, but the bounds come from all vertices and so reach (5, 2,
  // 1).
  EXPECT_EQ(m.bounds().Max(), Vector3(5, 2, 1));

  // The version must stand still across refused calls, so that a change in it means the mesh
  // really changed. Index 9 is outside 0 to 3, and two indices do not make a triangle.
  const uint64_t v = m.Version();
  EXPECT_FALSE(m.SetTriangles({0, 1, 9}));
  EXPECT_TRUE(Log().Contains("index 9 is out of bounds of 4 vertices"));
  EXPECT_FALSE(m.SetTriangles({0, 1}));
  EXPECT_EQ(m.triangleCount(), 1);
  EXPECT_EQ(m.Version(), v);

  // Sub-meshes keep their own triangles; triangles() joins them.
  ASSERT_TRUE(m.SetTriangles({1, 3, 2}, 2));
  // Filling sub-mesh 2 when only 0 existed also creates an empty 1 between them. Asking for one
  // past the end gives an empty list.
  EXPECT_EQ(m.subMeshCount(), 3);
  EXPECT_TRUE(m.GetTriangles(1).empty());
  EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2}));
  EXPECT_TRUE(m.GetTriangles(7).empty());
}

TEST_F(MeshTest, MeshFilesGiveBuiltMeshesAndPrimitives) {
  auto wedge = Resources::Load<Mesh>("RenderTest/Wedge");
  ASSERT_TRUE(wedge);
  EXPECT_EQ(wedge->vertexCount(), 4);
  EXPECT_EQ(wedge->subMeshCount(), 2);
  EXPECT_EQ(wedge->GetTriangles(1), (std::vector<int>{0, 3, 1}));
  EXPECT_EQ(wedge->normals().size(), 4u);  // made when the file has none
  EXPECT_EQ(wedge->bounds().Size(), Vector3(1, 1, 1));
  auto cube = Resources::Load<Mesh>("RenderTest/Cube");
  ASSERT_TRUE(cube);
  // Six faces with four corners each: corners are not shared between faces, since each face needs
  // its own normal.
  EXPECT_EQ(cube->vertexCount(), 24);
}

}  // namespace
}  // namespace engine
