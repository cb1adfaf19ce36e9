// The spline scenes played headless: each maker builds its mesh at the first frame (the stored road does not), the
// meshes show in their colours where they lie, the balls come to rest on and against them; the road map rebuilds its
// stored chain; worksite-tools builds a mesh into a copy of the assets, which the game then uses as stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "WorksiteSourceDir.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "app/GameLibraries.h"
#include "engine/core/LogCapture.h"
#include "engine/object/Find.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/spline/Spline.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"
#include "tests/app/ScreenProbe.h"
#include "tools/editor/WorksiteTools.h"

namespace {

namespace fs = std::filesystem;
using engine::Vector3;

const std::vector<std::string> kBuilt = {"Spline mesh: Fence, 12 vertices, 20 triangles",
                                         "Spline mesh: HollowTube, 72 vertices, 144 triangles",
                                         "Spline mesh: SolidTube, 36 vertices, 60 triangles",
                                         "Spline mesh: Profile, 12 vertices, 10 triangles",
                                         "Spline mesh: Area, 6 vertices, 4 triangles"};

std::vector<std::string> MeshLines(const std::vector<std::string>& log) {
  std::vector<std::string> lines;
  for (const auto& l : log)
    if (l.starts_with("Spline mesh: ")) lines.push_back(l);
  return lines;
}

class SplineRun : public ::testing::Test {
 protected:
  worksite::AppOptions Run(const std::string& scene, long long frames) {
    worksite::AppOptions o;
    o.headless = true;
    o.dataDir = dir.path();
    o.scene = scene;
    o.frames = frames;
    return o;
  }
  engine::testing::TempDir dir;
};

TEST_F(SplineRun, TheMakersBuildAtTheFirstFrame) {
  auto o = Run("SplineMeshTest", 120);
  o.screenshots = {{90, dir.path() / "splines.png"}};
  const auto log = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  EXPECT_EQ(MeshLines(log), kBuilt);
  EXPECT_TRUE(fs::exists(dir.path() / "splines.png"));
}

TEST_F(SplineRun, TheRoadMapRebuildsItsChain) {
  auto o = Run("RoadMapTest", 60);
  o.screenshots = {{30, dir.path() / "road.png"}};
  const auto log = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  EXPECT_NE(std::find(log.begin(), log.end(), "Road map: 6 road tiles, weather 1"), log.end());
  EXPECT_TRUE(fs::exists(dir.path() / "road.png"));
}

// Watched frame by frame: what a person sees at each mesh, and where the balls are.
TEST_F(SplineRun, EachMeshShowsInItsColourAndTheBallsRest) {
  auto options = engine::testing::TestOptions(dir.path());
  options.headless = true;
  auto runtime = std::make_unique<engine::Runtime>(options);
  engine::render::StartBackend(*runtime, true);
  ASSERT_TRUE(runtime->System<engine::SceneManager>().LoadSceneFileNow(
      "SplineMeshTest", engine::SceneManager::BuildIndexOf("SplineMeshTest"), engine::LoadSceneMode::Single));
  for (int i = 0; i < 90; ++i) runtime->Step(1.0f / 60);
  struct Look {
    const char* name;
    engine::Color32 colour;
  } looks[] = {{"Fence", {255, 140, 38, 255}},      {"HollowTube", {64, 115, 255, 255}},
               {"SolidTube", {230, 64, 31, 255}},   {"Profile", {166, 77, 217, 255}},
               {"Area", {242, 217, 51, 255}},       {"Road", {77, 77, 84, 255}}};
  for (const Look& look : looks) {
    engine::GameObject* g = engine::GameObject::Find(look.name);
    ASSERT_TRUE(g) << look.name;
    ASSERT_TRUE(g->GetComponent<engine::MeshFilter>()->sharedMesh()) << look.name;
    // The middle of each spline (the area's first point and its middle: the ball lies at the centre), a little up.
    auto* spline = g->GetComponent<engine::Spline>();
    ASSERT_TRUE(spline) << look.name;
    Vector3 centre = spline->ToWorldPosition(spline->Interpolate(0.5f));
    if (std::string(look.name) == "Area") centre = (spline->ToWorldPosition(spline->Interpolate(0)) + g->transform()->position()) / 2.0f;
    if (std::string(look.name) == "Fence") centre = centre + Vector3(0, 0.75f, 0);
    if (std::string(look.name) == "Profile") centre = g->transform()->TransformPoint({2, 1.5f, 4});
    const auto spot = worksite::testing::LookAt(centre, 3);
    ASSERT_TRUE(spot.visible) << look.name;
    if (std::string(look.name) == "Road") {
      // Grey: no channel leans, and darker than the ground around it.
      for (const auto& p : spot.pixels) EXPECT_LT(std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}), 30) << look.name;
    } else {
      EXPECT_GT(worksite::testing::ShareOfColour(spot, look.colour), 0.6f)
          << look.name << " at (" << spot.x << ", " << spot.y << ")";
    }
  }
  // The ball rolled down the ramp rests against the fence, on its near side; the dropped one lies on the area.
  engine::GameObject* fenceBall = engine::GameObject::Find("FenceBall");
  engine::GameObject* areaBall = engine::GameObject::Find("AreaBall");
  ASSERT_TRUE(fenceBall && areaBall);
  for (engine::GameObject* ball : {fenceBall, areaBall})
    EXPECT_LT(ball->GetComponent<engine::Rigidbody>()->velocity().Magnitude(), 0.2f) << ball->name();
  EXPECT_GT(fenceBall->transform()->position().x, -15.5f);
  EXPECT_LT(fenceBall->transform()->position().x, -14.2f);
  EXPECT_NEAR(areaBall->transform()->position().y, 0.05f + 0.4f, 0.05f);
  EXPECT_NEAR(areaBall->transform()->position().x, 9, 0.3f);
}

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program on a copy of the assets: the fence's mesh goes to a file, the scene names it, the game keeps it.
TEST_F(SplineRun, ToolsBuildTheFenceIntoACopyOfTheAssets) {
  worksite::RegisterGameLibraries();  // as the program does before its first step
  const fs::path a = dir.path() / "A";
  fs::copy(fs::path(WORKSITE_SOURCE_DIR) / "assets", a, fs::copy_options::recursive);
  const fs::path scene = a / "scenes/SplineMeshTest.json";
  const fs::path fenceMesh = a / "resources/Meshes/SplineMeshTest/Fence.mesh.json";
  const std::string original = Read(scene);
  std::ostringstream out, err;
  auto tools = [&](std::vector<std::string> args) {
    out.str("");
    err.str("");
    args.insert(args.begin(), {"--assets", a.string()});
    return worksite_tools::Run(args, out, err);
  };

  EXPECT_EQ(tools({"--dry-run", "call", "scenes/SplineMeshTest.json", "Fence:SplineFenceMaker.UpdateMesh"}), 0);
  EXPECT_EQ(Read(scene), original);
  EXPECT_FALSE(fs::exists(fenceMesh));
  EXPECT_EQ(tools({"call", "scenes/SplineMeshTest.json", "Nope:SplineFenceMaker.UpdateMesh"}), 2);
  EXPECT_NE(err.str().find("Nope"), std::string::npos);
  EXPECT_EQ(Read(scene), original);

  ASSERT_EQ(tools({"call", "scenes/SplineMeshTest.json", "Fence:SplineFenceMaker.UpdateMesh"}), 0) << err.str();
  EXPECT_NE(out.str().find("wrote scenes/SplineMeshTest.json"), std::string::npos);
  ASSERT_TRUE(fs::exists(fenceMesh));
  std::string error;
  auto stored = std::dynamic_pointer_cast<engine::Mesh>(engine::LoadMeshAsset(fenceMesh, error));
  ASSERT_TRUE(stored) << error;
  EXPECT_EQ(stored->vertexCount(), 12);

  auto o = Run("SplineMeshTest", 30);
  o.assetsDir = a;
  const auto log = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  EXPECT_EQ(MeshLines(log), std::vector<std::string>(kBuilt.begin() + 1, kBuilt.end()));
}

}  // namespace
