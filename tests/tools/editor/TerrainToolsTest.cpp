// The terrain read-out and the heightmap conversions, and both without a terrain.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "tools/editor/TerrainDataViewer.h"
#include "tools/editor/TerrainPlaneSetter.h"

namespace {

using engine::Vector3;

// Checks the conversions between world metres and heightmap points, the rules for writing a
// height, and the lists read out of a terrain. MakeTerrain supplies a flat terrain with one raised
// point, placed away from the origin so that a forgotten offset shows up in the results. The tools
// find the terrain through Reset; the last test leaves them without one and expects logged errors
// and unchanged data.
class TerrainTools : public engine::testing::RuntimeFixture {
 protected:
  // 100 × 50 × 100 m over a heightmap of 11 × 11 points: cells of 10 m; at its corner (200, 0, 300).
  engine::Terrain* MakeTerrain() {
    engine::GameObject* g = engine::GameObject::Create("Terrain");
    g->transform()->SetPosition({200, 0, 300});
    auto* t = g->AddComponent<engine::Terrain>();
    t->size = {100, 50, 100};
    t->heightmapResolution = 11;
    // Heights are fractions of size.y: 0.2 of 50 m is 10 m. They lie row by row along z, so the
    // raised point (4, 3) is entry 3 * 11 + 4 = 37, and its 0.5 is 25 m.
    t->heights.assign(121, 0.2f);
    t->heights[3 * 11 + 4] = 0.5f;  // point (4, 3)
    return t;
  }
  std::shared_ptr<engine::Template> Tpl(const char* name) {
    auto t = std::make_shared<engine::Template>();
    t->SetName(name);
    return t;
  }
};

TEST_F(TerrainTools, ConversionsBetweenHeightmapAndWorld) {
  engine::Terrain* terrain = MakeTerrain();
  auto* setter = engine::GameObject::Create("Setter")->AddComponent<TerrainPlaneSetter>();
  // The setter sits on an object of its own, so Reset has to find the terrain elsewhere in the
  // scene.
  setter->Reset();
  ASSERT_EQ(setter->targetTerrain.Get(), terrain);
  // 11 points enclose 10 cells, so a step is 100 / 10 = 10 m.
  EXPECT_EQ(setter->targetUnit(), Vector3(10, 50, 10));
  // x is (244 - 200) / 10 = 4.4 and goes to 4, z is (326 - 300) / 10 = 2.6 and goes to 3: the
  // nearest point, not the cell's corner. The way back takes y from the stored height.
  EXPECT_EQ(setter->WorldToTerrainPostion({244, 25, 326}), Vector3(4, 0.5f, 3));
  EXPECT_EQ(setter->TerrainToWorldPosition(4, 3), Vector3(240, 25, 330));
  EXPECT_FLOAT_EQ(setter->WorldHeightToTerrainHeight(10), 0.2f);
  EXPECT_FLOAT_EQ(setter->TerrainHeightToWorldHeight(0.5f), 25);
  struct Case {
    TerrainPlaneSetter::TerrainSetterMode mode;
    float y;
    bool available;
  } cases[] = {{TerrainPlaneSetter::TerrainSetterMode::TargetHeight, 0.1f, true},
               {TerrainPlaneSetter::TerrainSetterMode::OnlyIncreaseHeight, 0.6f, true},
               {TerrainPlaneSetter::TerrainSetterMode::OnlyIncreaseHeight, 0.4f, false},
               {TerrainPlaneSetter::TerrainSetterMode::OnlyDecreaseHeigh, 0.4f, true}};
  // Each height is held against the stored 0.5 at (4, 3).
  for (const Case& c : cases) EXPECT_EQ(setter->IsAvailableHeight({4, c.y, 3}, c.mode), c.available) << c.y;
  std::vector<std::vector<float>> heights(11, std::vector<float>(11, 0));
  Vector3 point{244, 35, 326};
  setter->CheckTerrainHeightValue(heights, point, 5, TerrainPlaneSetter::TerrainSetterMode::OnlyIncreaseHeight);
  // In fractions, 5 m is 0.1: 0.7 - 0.1 = 0.6 passes the test against 0.5, and 0.7 + 0.1 = 0.8 is
  // written. The grid is indexed by z first, then x.
  EXPECT_FLOAT_EQ(heights[3][4], 0.8f);  // 35 m is 0.7: lowered by 5 m it is above the stored 0.5, and goes in raised
  // (900 - 200) / 10 is column 70, far beyond the 11 of the grid.
  Vector3 outside{900, 30, 326};
  setter->CheckTerrainHeightValue(heights, outside, 5, TerrainPlaneSetter::TerrainSetterMode::TargetHeight);
  EXPECT_FLOAT_EQ(TerrainPlaneSetter::CheckFacePoint(0.2f, 0.7f, TerrainPlaneSetter::TerrainColliderDetectFace::DownFace), 0.2f);
  // With 11 points the last index is 10.
  EXPECT_FALSE(TerrainPlaneSetter::IsAvailableIndex(11, 11));
}

TEST_F(TerrainTools, ReadOutListsWhatTheTerrainHolds) {
  engine::Terrain* terrain = MakeTerrain();
  auto oak = Tpl("Oak"), pine = Tpl("Pine"), grass = Tpl("Grass");
  terrain->treePrototypes = {{oak}, {pine}};
  // The last number picks the prototype: two Pines and one Oak. Positions are fractions of the
  // terrain's size.
  terrain->treeInstances = {{{0.5f, 0, 0.25f}, 90, 1, 2, 1}, {{0, 0, 0}, 0, 1, 1, 1}, {{1, 0, 1}, 0, 1, 1, 0}};
  terrain->detailPrototypes = {{grass, nullptr}, {grass, nullptr}, {nullptr, nullptr}};
  auto* viewer = terrain->gameObject()->AddComponent<TerrainDataViewer>();
  viewer->Reset();
  viewer->FreshData();
  EXPECT_EQ(viewer->prefabs, (std::vector<std::shared_ptr<engine::Template>>{oak, pine}));
  EXPECT_EQ(viewer->treeCount, 3);
  EXPECT_EQ(viewer->treeId, (std::vector<int>{0, 1}));
  // Grass is used twice but listed once, and empty entries are skipped, which also leaves the
  // texture list empty.
  EXPECT_EQ(viewer->detailObject, (std::vector<std::shared_ptr<engine::Template>>{grass}));
  EXPECT_TRUE(viewer->detailTexture.empty());
  const TerrainDataViewer::TerrainTree tree(terrain->treeInstances[0], *terrain);
  // 0.5 and 0.25 of 100 m, measured from the terrain's corner; its place in the world is not
  // added.
  EXPECT_EQ(tree.position, Vector3(50, 0, 25));
  EXPECT_EQ(tree.name, "Pine --> 1");
  EXPECT_FLOAT_EQ(tree.heightScale, 2);
}

TEST_F(TerrainTools, WithoutATerrainNothingChanges) {
  auto* viewer = engine::GameObject::Create("Viewer")->AddComponent<TerrainDataViewer>();
  viewer->Reset();
  // A value no read-out has set: it shows that FreshData stops before touching the old figures.
  viewer->treeCount = 7;
  viewer->FreshData();
  EXPECT_EQ(viewer->treeCount, 7);
  EXPECT_TRUE(Log().Contains("TerrainDataViewer: no terrain", engine::LogLevel::Error));
  auto* setter = engine::GameObject::Create("Setter")->AddComponent<TerrainPlaneSetter>();
  setter->SetTerrainPlane();
  EXPECT_TRUE(Log().Contains("Error terrain is null", engine::LogLevel::Error));
  std::vector<std::vector<float>> heights(2, std::vector<float>(2, 0.3f));
  Vector3 p{1, 1, 1};
  setter->CheckTerrainHeightValue(heights, p, 1, TerrainPlaneSetter::TerrainSetterMode::TargetHeight);
  // Without a terrain there is no scale to convert by, so the grid keeps its 0.3 throughout.
  EXPECT_EQ(heights, (std::vector<std::vector<float>>(2, std::vector<float>(2, 0.3f))));
}

}  // namespace
