// The mesh combiner: what it merges, where the merged vertices land, and what is left of the sources.
#include "engine/render/batch/MeshCombiner.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Mesh;
using engine::MeshCombiner;
using engine::MeshFilter;
using engine::MeshRenderer;
using engine::Vector3;

// A unit quad in the xz plane, facing up, as two triangles that share no vertex (six vertices, four distinct).
std::shared_ptr<Mesh> LooseQuad() {
  // The order a, b, c makes the cross product of the edges point along +y, matching the normals
  // set below. Corners a and c are listed twice, which gives a vertex merge something to remove.
  auto m = std::make_shared<Mesh>();
  const Vector3 a(-0.5f, 0, -0.5f), b(-0.5f, 0, 0.5f), c(0.5f, 0, 0.5f), d(0.5f, 0, -0.5f);
  m->SetVertices({a, b, c, a, c, d});
  m->SetNormals(std::vector<Vector3>(6, Vector3::Up()));
  m->SetTriangles({0, 1, 2, 3, 4, 5});
  return m;
}

// A strip of `quads` loose quads: six vertices each.
std::shared_ptr<Mesh> Strip(int quads) {
  // Quad q spans x from q to q + 1, so its right edge has exactly the same coordinates as the left
  // edge of quad q + 1. Unmerged, the strip has 6 * quads vertices; with equal corners joined it
  // has 2 * quads + 2.
  auto m = std::make_shared<Mesh>();
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int q = 0; q < quads; ++q) {
    const float x = static_cast<float>(q);
    for (Vector3 p : {Vector3(x, 0, 0), Vector3(x, 0, 1), Vector3(x + 1, 0, 1), Vector3(x, 0, 0), Vector3(x + 1, 0, 1),
                      Vector3(x + 1, 0, 0)}) {
      // The index is taken before the push, so it is the position the new vertex is about to get.
      t.push_back(static_cast<int>(v.size()));
      v.push_back(p);
    }
  }
  m->SetVertices(std::move(v));
  m->SetTriangles(std::move(t));
  // The strip is flat, so corners that coincide also get the same normal and differ in nothing
  // that would keep them apart.
  m->RecalculateNormals();
  return m;
}

class MeshCombinerTest : public engine::testing::RuntimeFixture {
 protected:
  // The group sits at x = 100 so that group space and world space differ; a merge that wrote world
  // positions would be off by 100. The two materials are separate objects, and the tests compare
  // them by pointer.
  void SetUp() override {
    group = GameObject::Create("STATIC");
    group->transform()->SetPosition(Vector3(100, 0, 0));
    combiner = group->AddComponent<MeshCombiner>();
    stone = std::make_shared<engine::Material>();
    stone->SetName("Stone");
    grass = std::make_shared<engine::Material>();
    grass->SetName("Grass");
  }

  // Builds one source under the group. The parent is set without keeping the world position, and
  // the position is then given in the group's space. The object is returned so that a test can
  // change its scale, layer or parent, which must happen before Batch runs.
  GameObject* Tile(const std::string& name, std::shared_ptr<Mesh> mesh, std::shared_ptr<engine::Material> material,
                   Vector3 position, bool isStatic = true) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetParent(group->transform(), false);
    g->transform()->SetLocalPosition(position);
    g->SetStatic(isStatic);
    g->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    g->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return g;
  }

  // Lists the combined objects in the order the combiner recorded them, which the tests rely on
  // when they index the result. References that no longer point to an object are skipped, so the
  // list can be shorter than combinedObjects.
  std::vector<GameObject*> Made() const {
    std::vector<GameObject*> out;
    for (auto& r : combiner->combinedObjects)
      if (r) out.push_back(r.Get());
    return out;
  }
  // The object must have a MeshFilter, since the result of the lookup is used unchecked.
  static std::shared_ptr<Mesh> MeshOf(GameObject* g) { return g->GetComponent<MeshFilter>()->sharedMesh(); }

  GameObject* group = nullptr;
  MeshCombiner* combiner = nullptr;
  std::shared_ptr<engine::Material> stone, grass;
};

TEST_F(MeshCombinerTest, MergesStaticSourcesByMaterialAndLayerInTheGroupsSpace) {
  Tile("a", LooseQuad(), stone, Vector3(2, 0, 0));
  GameObject* b = Tile("b", LooseQuad(), stone, Vector3(-2, 0, 0));
  b->transform()->SetLocalScale(Vector3(2, 1, 2));
  Tile("c", LooseQuad(), grass, Vector3(0, 0, 5));
  Tile("onOtherLayer", LooseQuad(), stone, Vector3(0, 0, -5))->SetLayer(22);
  GameObject* moving = Tile("moving", LooseQuad(), stone, Vector3(9, 0, 9), false);
  GameObject* off = Tile("off", LooseQuad(), stone, Vector3(0, 3, 0));
  off->SetActive(false);
  // A child of a static tile is part of it, whatever its own flag.
  GameObject* lid = Tile("lid", LooseQuad(), grass, Vector3(0, 1, 0), false);
  // The local position (0, 1, 0) is kept and now counts in b's space, so the lid takes on b's
  // offset and its scale of 2 in x and z.
  lid->transform()->SetParent(b->transform(), false);

  // At "low" no vertices are joined, so two quads give 6 + 6 = 12. The three results come from the
  // distinct pairs of material and layer.
  EXPECT_EQ(combiner->Batch(false, false, false, false, "low"), 3);
  auto made = Made();
  ASSERT_EQ(made.size(), 3u);
  // Stone on layer 0: a and b; grass: c and the lid; stone on layer 22: alone.
  EXPECT_EQ(MeshOf(made[0])->vertexCount(), 12);
  EXPECT_EQ(made[0]->GetComponent<MeshRenderer>()->sharedMaterial(), stone);
  EXPECT_EQ(MeshOf(made[1])->vertexCount(), 12);
  EXPECT_EQ(made[1]->GetComponent<MeshRenderer>()->sharedMaterial(), grass);
  EXPECT_EQ(made[2]->layer(), 22);
  for (GameObject* g : made) {
    EXPECT_EQ(g->transform()->parent(), group->transform());
    EXPECT_TRUE(g->isStatic());
  }
  // Group space: b's corner (-0.5, 0, -0.5) scaled by 2 lands at (-3, 0, -1); world x adds the group's 100.
  const auto& v = MeshOf(made[0])->vertices();
  // The first six vertices come from a, so v[6] is the first corner of b: x = -0.5 * 2 - 2 = -3
  // and z = -0.5 * 2 = -1.
  EXPECT_NEAR(v[6].x, -3.0f, 1e-5);
  EXPECT_NEAR(v[6].z, -1.0f, 1e-5);
  EXPECT_NEAR(made[0]->transform()->TransformPoint(v[6]).x, 97.0f, 1e-4);
  // The lid (merged first, inside b) rides on b: its corner (-0.5, 1, -0.5) in b's space lands at (-3, 1, -1).
  EXPECT_NEAR(MeshOf(made[1])->vertices()[0].y, 1.0f, 1e-5);
  EXPECT_NEAR(MeshOf(made[1])->vertices()[0].x, -3.0f, 1e-5);

  EXPECT_FALSE(b->GetComponent<MeshRenderer>()->enabled()) << "a merged source stops drawing";
  EXPECT_TRUE(moving->GetComponent<MeshRenderer>()->enabled());
  EXPECT_TRUE(off->GetComponent<MeshRenderer>()->enabled()) << "a switched-off source is not merged";
  // The merged objects are static children of the group themselves, so this also shows that they
  // are not taken as sources for another merge.
  EXPECT_EQ(combiner->Batch(false, false, false, false, "low"), 0) << "a second batch finds nothing new";
}

TEST_F(MeshCombinerTest, MirroredSourcesKeepTheirFacesOutward) {
  // A scale of -1 in x reverses the winding of each triangle. Unless the combiner swaps the index
  // order back, the cross product below points down and the quad shows its back.
  Tile("mirrored", LooseQuad(), stone, Vector3::Zero())->transform()->SetLocalScale(Vector3(-1, 1, 1));
  ASSERT_EQ(combiner->Batch(false, false, false, false, "low"), 1);
  auto mesh = MeshOf(Made()[0]);
  const auto& v = mesh->vertices();
  const auto t = mesh->triangles();
  // Triangles are clockwise seen from the front, so the cross product of the edges points away from the face.
  const Vector3 face = Vector3::Cross(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]);
  EXPECT_GT(face.y, 0.0f) << "the quad still faces up";
  EXPECT_GT(mesh->normals()[0].y, 0.9f);
}

// One optimisation level with the results expected from it: the number of combined meshes, the
// vertex count of the first one, and whether the level's name is logged as an error.
struct LevelCase {
  const char* level;
  int meshes;  // from two strips of 6000 quads (36000 vertices each, 4 distinct a quad after merging)
  int firstVertices;
  bool reported;
};

// The parameter comes in through WithParamInterface because the fixture is already a gtest test
// class; TestWithParam would add a second Test base.
class MeshCombinerLevels : public MeshCombinerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(MeshCombinerLevels, SplitAndMergeVertices) {
  const LevelCase& c = GetParam();
  Tile("near", Strip(6000), stone, Vector3::Zero());
  Tile("far", Strip(6000), stone, Vector3(0, 0, 10));
  // Together the strips have 72000 vertices, too many for one mesh, so "low" makes two of 36000.
  // "medium" also makes two, although 2 * 12002 = 24004 would fit in one: the split goes by the
  // counts before joining. "high" joins first and so needs a single mesh.
  EXPECT_EQ(combiner->Batch(false, false, false, false, c.level), c.meshes);
  auto made = Made();
  ASSERT_EQ(static_cast<int>(made.size()), c.meshes);
  EXPECT_EQ(MeshOf(made[0])->vertexCount(), c.firstVertices);
  EXPECT_EQ(Log().Contains("unknown optimisation level", engine::LogLevel::Error), c.reported);
  // The vertex limit is checked only where a split is expected; for a single mesh the bound is so
  // large that it has no effect.
  for (GameObject* g : made) EXPECT_LE(MeshOf(g)->vertexCount(), c.meshes == 1 ? 1 << 30 : MeshCombiner::kMaxVertices);
}

// An unknown name such as "ultra" gives the same meshes as "low", plus the logged error.
INSTANTIATE_TEST_SUITE_P(Levels, MeshCombinerLevels,
                         ::testing::Values(LevelCase{"low", 2, 36000, false},
                                           // the strip's neighbouring quads share an edge: 2 + 2 per quad
                                           LevelCase{"medium", 2, 12002, false}, LevelCase{"high", 1, 24004, false},
                                           LevelCase{"ultra", 2, 36000, true}));

TEST_F(MeshCombinerTest, LeftoversAndColliders) {
  // Scaled by 10, the floor reaches from -5 to 5 around the group's origin, which is x from 95 to
  // 105 in the world. The crate, 20 away in z, stays clear of the ray cast at the end.
  GameObject* floor = Tile("floor", LooseQuad(), stone, Vector3::Zero());
  floor->transform()->SetLocalScale(Vector3(10, 1, 10));
  GameObject* crate = Tile("crate", LooseQuad(), stone, Vector3(0, 0, 20));
  crate->AddComponent<engine::BoxCollider>();

  // With the first two flags set, the merged object gets a mesh collider and the sources lose
  // their drawing components.
  ASSERT_EQ(combiner->Batch(true, true, false, false, "medium"), 1);
  GameObject* merged = Made()[0];
  auto* collider = merged->GetComponent<engine::MeshCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_FALSE(collider->convex());
  EXPECT_EQ(collider->triangles().size(), MeshOf(merged)->triangles().size());
  // Two steps run before the sources and the physics world are looked at, so neither has to be up
  // to date the moment Batch returns.
  Step(2);
  EXPECT_EQ(floor->GetComponent<MeshRenderer>(), nullptr);
  EXPECT_EQ(floor->GetComponent<MeshFilter>(), nullptr);
  EXPECT_NE(crate->GetComponent<engine::BoxCollider>(), nullptr) << "the source object keeps what is not drawing";
  engine::RaycastHit hit;
  // The ray starts 5 above the floor and may travel 10, so it meets the surface halfway.
  ASSERT_TRUE(engine::Physics::Raycast(Vector3(101, 5, 1), Vector3::Down(), hit, 10.0f))
      << "the floor, which had no collider, is solid now";
  EXPECT_EQ(hit.collider.Get(), collider);
}

TEST_F(MeshCombinerTest, ExportIsReportedAndNothingElseChanges) {
  Tile("a", LooseQuad(), stone, Vector3::Zero());
  // The third and fourth flags ask for an export. The merge still yields its one mesh, and the
  // request shows up only as a warning.
  EXPECT_EQ(combiner->Batch(false, false, true, true, "low"), 1);
  EXPECT_TRUE(Log().Contains("no pattern is exported", engine::LogLevel::Warning));
}

}  // namespace
