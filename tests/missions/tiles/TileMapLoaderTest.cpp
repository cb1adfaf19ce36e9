// The tile-map loader: the map string's records, where and how the tiles land, the three builds' pace, and the
// records it cannot read.
#include "missions/tiles/TileMapLoader.h"

#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/batch/MeshCombiner.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Wraps a JSON tree as a template in memory, so the tests need no template files of their own.
std::shared_ptr<engine::Template> MakeTemplate(nlohmann::json root) {
  auto t = std::make_shared<engine::Template>();
  t->root = std::move(root);
  return t;
}

class TileMapTest : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    GameObject* g = GameObject::Create("Loader");
    g->SetActive(false);  // authored first, then switched on
    loader = g->AddComponent<TileMapLoader>();
    loader->mapName = "Site";
    // With automatic loading off, switching the object on builds nothing, and each test chooses
    // its map and its kind of build.
    loader->LoadAuto = false;
    // A record's index picks from this list. Template 0 has a mesh and a renderer and serves the
    // merging test, 1 is turned 90 degrees and has a child for the rotation and layer tests, and 2
    // is an empty object for counting.
    loader->refTiles = {
        MakeTemplate({{"name", "Slab"},
                      {"components",
                       {{{"type", "MeshFilter"}, {"fields", {{"mesh", {{"asset", "RenderTest/Cube"}}}}}},
                        {{"type", "MeshRenderer"}}}}}),
        MakeTemplate({{"name", "Zone"}, {"rotation", {0, 90, 0}}, {"children", {{{"name", "Marker"}}}}}),
        MakeTemplate({{"name", "Post"}})};
    g->SetActive(true);
  }

  GameObject* Root() const { return GameObject::Find("Site"); }
  // Gives null while the root does not exist, so the helpers below can also be used before or
  // after a build.
  engine::Transform* Group(const char* name) const {
    GameObject* root = Root();
    return root ? root->transform()->Find(name) : nullptr;
  }
  // The names of the tiles under a group, in order (the combiner's own objects left out).
  std::vector<std::string> Names(const char* group) const {
    std::vector<std::string> out;
    // A missing group gives an empty list. Tiles are named after their template index, so the list
    // reads like the map's first fields. rfind from position 0 matches the prefix only at the
    // start of a name.
    if (engine::Transform* g = Group(group))
      for (engine::Transform* t : g->Children())
        if (t->name().rfind("Combined Mesh", 0) != 0) out.push_back(t->name());
    return out;
  }
  size_t Placed() const { return Names("STATIC").size() + Names("DYNAMIC").size(); }

  TileMapLoader* loader = nullptr;
};

using NameList = std::vector<std::string>;

// One map string with the tile names expected in each group. A null error means that no record may
// be skipped.
struct MapCase {
  const char* what;
  const char* map;
  NameList statics, dynamics;
  const char* error;  // a line naming the skipped record, or none
};

class TileMapRecords : public TileMapTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(TileMapRecords, BuildWhatTheRecordsSay) {
  const MapCase& c = GetParam();
  loader->myLatestMap = c.map;
  loader->LoadMap();
  // The at-once build places its tiles in a later frame and not inside LoadMap, so the groups are
  // compared after stepping. The map counts as loaded even when records were skipped.
  Step(2);
  EXPECT_TRUE(loader->isMapLoaded);
  EXPECT_EQ(Names("STATIC"), c.statics);
  EXPECT_EQ(Names("DYNAMIC"), c.dynamics);
  if (c.error) {
    EXPECT_TRUE(Log().Contains(c.error, engine::LogLevel::Error)) << c.error;
  } else {
    EXPECT_FALSE(Log().Contains("skipped", engine::LogLevel::Error));
  }
}

// A record is index, three positions, three angles and the static flag, separated by colons and
// closed by a dollar sign. "2:10.5:0:-4:0:90:0:1$" is template 2 at (10.5, 0, -4), turned 90
// degrees about y, in the static group. Errors count records from 0 and give the character where
// the record starts: "1:0:0:0:0:0:0:1$" is 16 characters long, so record 1 starts at character 16.
INSTANTIATE_TEST_SUITE_P(
    Maps, TileMapRecords,
    ::testing::Values(
        MapCase{"two records", "2:10.5:0:-4:0:90:0:1$0:2:0:2:0:0:0:0$", {"2"}, {"0"}, nullptr},
        MapCase{"text after the last $ is no record", "2:10.5:0:-4:0:90:0:1$0:2:0:2:0:0:0:0", {"2"}, {}, nullptr},
        MapCase{"a ninth field is ignored", "1:0:0:0:0:0:0:1:extra$", {"1"}, {}, nullptr},
        MapCase{"only 1 is static",
                "2:0:0:0:0:0:0:01$2:0:0:0:0:0:0:true$2:0:0:0:0:0:0:$2:0:0:0:0:0:0:1$",
                {"2"},
                {"2", "2", "2"},
                nullptr},
        MapCase{"signs, exponents and line breaks", "\n1:+1e1:-0.5:3:-90:0:0:1$", {"1"}, {}, nullptr},
        MapCase{"fewer than eight fields",
                "2:0:0:0:0:0:0$1:0:0:0:0:0:0:1$",
                {"1"},
                {},
                "record 0 at character 0 (\"2:0:0:0:0:0:0\") skipped: it has 7 fields, not 8"},
        MapCase{"index outside refTiles",
                "1:0:0:0:0:0:0:1$3:0:0:0:0:0:0:1$-1:0:0:0:0:0:0:1$",
                {"1"},
                {},
                "record 1 at character 16 (\"3:0:0:0:0:0:0:1\") skipped: index 3 is outside refTiles (3 templates)"},
        MapCase{"a decimal comma",
                "1:10,5:0:0:0:0:0:1$2:1:0:0:0:0:0:0$",
                {},
                {"2"},
                "record 0 at character 0 (\"1:10,5:0:0:0:0:0:1\") skipped: a position is not a decimal number"},
        MapCase{"an angle with decimals", "1:0:0:0:0:90.5:0:1$", {}, {}, "skipped: an angle is not a whole number"},
        MapCase{
            "not a number", "x:0:0:0:0:0:0:1$1:nan:0:0:0:0:0:1$", {}, {}, "skipped: the index is not a whole number"},
        MapCase{"an empty record", "$1:0:0:0:0:0:0:0$", {}, {"1"}, "record 0 at character 0 (\"\") skipped"}),
    [](const auto& info) {
      std::string name;
      // Test names may hold letters, digits and underscores, so anything else becomes an
      // underscore. The cast is needed because isalnum is undefined for negative char values.
      for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

TEST_F(TileMapTest, AtOnceBuildPlacesOnTheCraneLayerByTheFrameAfter) {
  loader->MapOffset = Vector3(1, 0, 1);
  loader->MapScale = Vector3(2, 2, 2);
  loader->myLatestMap = "1:500:0:500:0:0:0:1$2:10.5:0:-4:0:90:0:0$";
  loader->LoadMap();
  // LoadMap makes the root before it returns, but the tiles follow in the next frame. Code that
  // needs the tiles has to wait for isMapLoaded and not for nowMAP.
  ASSERT_TRUE(loader->nowMAP) << "the root is there at once";
  EXPECT_EQ(loader->nowMAP.Get(), Root());
  EXPECT_FALSE(loader->isMapLoaded);
  EXPECT_EQ(Placed(), 0u);
  Step(1);
  EXPECT_TRUE(loader->isMapLoaded);
  ASSERT_EQ(Placed(), 2u);
  // The flag decides both the group and the object's own static mark, so the two are checked
  // together.
  engine::Transform* zone = Group("STATIC")->Find("1");
  engine::Transform* post = Group("DYNAMIC")->Find("2");
  EXPECT_TRUE(zone->gameObject()->isStatic());
  EXPECT_FALSE(post->gameObject()->isStatic());
  // (500, 0, 500) + the offset (1, 0, 1) + the map's corner (-500, 0, -500), then the groups' scale.
  EXPECT_NEAR(zone->localPosition().x, 1.0f, 1e-4);
  EXPECT_NEAR(zone->localPosition().z, 1.0f, 1e-4);
  EXPECT_NEAR(zone->position().x, 2.0f, 1e-4) << "the groups take MapScale after the build";
  // The local position is 10.5 + 1 - 500 = -488.5. MapScale is not in it, because the scale
  // belongs to the group above.
  EXPECT_NEAR(post->localPosition().x, 10.5f + 1 - 500, 1e-3);
  for (GameObject* g : {Root(), Group("STATIC")->gameObject(), zone->gameObject(), post->gameObject()})
    EXPECT_EQ(g->layer(), TileMapLoader::kCraneBoxLayer) << g->name();
  EXPECT_EQ(zone->Find("Marker")->gameObject()->layer(), 0) << "only the copy itself moves to the layer";
}

TEST_F(TileMapTest, AtOncePausesEvery6000Records) {
  std::string map;
  // One record more than a frame's share: the first frame places 6000 and the second the last one.
  // The map is not reported as loaded until that one is placed.
  for (int i = 0; i < 6001; ++i) map += "2:0:0:0:0:0:0:0$";
  loader->myLatestMap = map;
  loader->StaticBatching = false;
  loader->LoadMap();
  Step(1);
  EXPECT_EQ(Placed(), 6000u);
  EXPECT_FALSE(loader->isMapLoaded);
  Step(1);
  EXPECT_EQ(Placed(), 6001u);
  EXPECT_TRUE(loader->isMapLoaded);
}

// The zone template stands turned 90 degrees about y; its record turns it 90 more.
struct TurnCase {
  const char* build;
  float yaw;
};

class TileMapTurns : public TileMapTest, public ::testing::WithParamInterface<TurnCase> {};

// The record asks for 90 degrees and the template already has 90. Two builds add them to 180,
// while the nearest-first build replaces the template's turn and ends at 90.
TEST_P(TileMapTurns, TemplateTurnAddsOutsideTheNearestFirstBuild) {
  loader->myLatestMap = "1:0:0:0:0:90:0:0$";
  const std::string build = GetParam().build;
  if (build == "at once") loader->LoadMap();
  if (build == "spread") loader->LoadMapAsync(1);
  if (build == "nearest first") loader->LoadMapAsyncFromPoint(Vector3::Zero(), 5, 0, nullptr);
  // A single tile is placed within three frames by each of the three builds, so one wait serves
  // them all.
  Step(3);
  ASSERT_TRUE(loader->isMapLoaded);
  const Vector3 e = Group("DYNAMIC")->Find("1")->eulerAngles();
  EXPECT_NEAR(e.y, GetParam().yaw, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Builds, TileMapTurns,
                         ::testing::Values(TurnCase{"at once", 180}, TurnCase{"spread", 180},
                                           TurnCase{"nearest first", 90}));

// Tiles parented after each frame of a spread build of 25 records.
struct SpreadCase {
  int frameSkip;
  std::vector<size_t> placedAfterFrames;
};

class TileMapSpread : public TileMapTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(TileMapSpread, EveryFrameSkipthTileEndsAFrame) {
  std::string map;
  for (int i = 0; i < 25; ++i) map += "2:" + std::to_string(i) + ":0:0:0:0:0:0$";
  loader->myLatestMap = map;
  // With a skip of 10 the 25 tiles arrive as 10, 20 and 25. Skips of 0 and -3 both behave like 1
  // and place one tile a frame.
  loader->LoadMapAsync(GetParam().frameSkip);
  EXPECT_EQ(Placed(), 0u) << "tile 0 waits a frame before it is parented";
  std::vector<size_t> placed;
  // The expected list also sets how many frames are run. Three frames finish the map at a skip of
  // 10 but place just three tiles at a skip of 1, so the loaded flag is compared with the full
  // count of 25.
  for (size_t f = 0; f < GetParam().placedAfterFrames.size(); ++f) {
    Step(1);
    placed.push_back(Placed());
  }
  EXPECT_EQ(placed, GetParam().placedAfterFrames);
  EXPECT_EQ(loader->isMapLoaded, placed.back() == 25u);
  EXPECT_EQ(loader->nowMAP.Get(), nullptr) << "only the at-once build names its root";
  EXPECT_EQ(Root()->layer(), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameSkips, TileMapSpread,
                         ::testing::Values(SpreadCase{10, {10, 20, 25}},
                                           // below 1 counts as 1: a tile a frame, no division by zero
                                           SpreadCase{0, {1, 2, 3}}, SpreadCase{-3, {1, 2, 3}}));

TEST_F(TileMapTest, NearestFirstPlacesTheCloseTilesFirstAt22AFrame) {
  // 60 tiles on a line, written far to near, with one pair at equal distance in map order "0" then "2".
  std::string map = "0:505:0:500:0:0:0:0$2:495:0:500:0:0:0:0$";
  // Adds 58 tiles from x = 657 down to 600. With the map's corner at -500 they stand at 157 to
  // 100, while the pair before them stands at 5 and -5, both 5 away from the origin. Map order and
  // distance order are therefore opposite for the line.
  for (int i = 59 - 2; i >= 0; --i) map += "1:" + std::to_string(600 + i) + ":0:500:0:0:0:1$";
  loader->myLatestMap = map;
  int called = 0;
  // The first tiles are placed inside this call, before a frame has run. The counter shows that
  // the callback comes once, with the last tile.
  loader->LoadMapAsyncFromPoint(Vector3::Zero(), 1, 9, [&] { ++called; });
  EXPECT_EQ(Placed(), 32u) << "10 tiles before the pace starts, then 22";
  EXPECT_EQ(Names("DYNAMIC"), (NameList{"0", "2"})) << "equal distances keep the map's order";
  ASSERT_EQ(Names("STATIC").size(), 30u);
  // Find gives the first child with that name, so its position tells which of the many tiles named
  // "1" was placed first.
  EXPECT_NEAR(Group("STATIC")->Find("1")->position().x, 100.0f, 1e-3) << "the nearest of the line came first";
  Step(1);
  // The next frame adds 22 to the 32, and the last frame places the remaining 6 of the 60.
  EXPECT_EQ(Placed(), 54u);
  EXPECT_EQ(called, 0);
  Step(1);
  EXPECT_EQ(Placed(), 60u);
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(loader->isMapLoaded);
}

TEST_F(TileMapTest, StaticGroupIsMergedWithTheChosenLevel) {
  loader->currentOptimizationLevelIndex = 3;
  // Two slabs are static and one is not. The static pair is merged into one object and loses its
  // own renderers, while the third keeps its renderer and its group gets no combiner.
  loader->myLatestMap = "0:0:0:0:0:0:0:1$0:2:0:0:0:0:0:1$0:4:0:0:0:0:0:0$";
  loader->LoadMap();
  Step(3);
  auto* combiner = Group("STATIC")->gameObject()->GetComponent<engine::MeshCombiner>();
  ASSERT_NE(combiner, nullptr);
  ASSERT_EQ(combiner->combinedObjects.size(), 1u) << "the two static slabs share a material";
  EXPECT_FALSE(Log().Contains("unknown optimisation level")) << "3 passes \"low\"";
  EXPECT_EQ(Group("STATIC")->Find("0")->GetComponent<engine::MeshRenderer>(), nullptr) << "leftovers removed";
  EXPECT_NE(Group("DYNAMIC")->Find("0")->GetComponent<engine::MeshRenderer>(), nullptr);
  EXPECT_EQ(Group("DYNAMIC")->gameObject()->GetComponent<engine::MeshCombiner>(), nullptr);

  struct {
    int index;
    const char* level;
  } levels[] = {{0, "low"}, {1, "medium"}, {2, "high"}, {3, "low"}, {-1, "low"}};
  // Indices 0 to 2 name the three levels, and one beyond either end falls back to "low".
  for (auto& l : levels) {
    loader->currentOptimizationLevelIndex = l.index;
    EXPECT_EQ(loader->OptimizationLevel(), l.level) << l.index;
  }
}

TEST_F(TileMapTest, LoadAutoBuildsWhenTheLoaderComesAliveAndEachBuildMakesANewRoot) {
  GameObject* g = GameObject::Create("AutoLoader");
  // The object is inactive while its fields are filled, because loading starts when it is switched
  // on and needs the map and the templates by then. LoadAuto is left at its default here, which is
  // on.
  g->SetActive(false);
  auto* autoLoader = g->AddComponent<TileMapLoader>();
  autoLoader->mapName = "Auto";
  autoLoader->refTiles = loader->refTiles;
  autoLoader->myLatestMap = "2:0:0:0:0:0:0:0$";
  g->SetActive(true);
  Step(1);
  EXPECT_TRUE(autoLoader->isMapLoaded);
  GameObject* first = autoLoader->nowMAP.Get();
  ASSERT_NE(first, nullptr);
  // The second build does not reuse or remove the first root. nowMAP moves to the new one, so a
  // caller that wants the old map gone has to keep its own pointer and destroy it.
  autoLoader->LoadMap();
  Step(1);
  EXPECT_NE(autoLoader->nowMAP.Get(), first);
  EXPECT_TRUE(first->transform()->Find("DYNAMIC")->Find("2")) << "the earlier map stays";
}

TEST_F(TileMapTest, RootDestroyedDuringTheBuildStopsIt) {
  std::string map;
  for (int i = 0; i < 5; ++i) map += "2:0:0:0:0:0:0:0$";
  loader->myLatestMap = map;
  loader->LoadMapAsync(1);
  // The root goes after the build has begun but before the first tile is parented. The loader is a
  // separate object and lives on, so its build has to notice the loss, log it and stop without
  // reporting a loaded map.
  engine::DestroyImmediate(Root());
  Step(3);
  EXPECT_FALSE(loader->isMapLoaded);
  EXPECT_TRUE(Log().Contains("the map's groups were destroyed during the build", engine::LogLevel::Error));
}

}  // namespace
