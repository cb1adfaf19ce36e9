/*
 * Generates road layouts from tile templates and rebuilds stored ones, checking cells, positions
 * and angles. CrearWorld picks tiles at random within the three budgets, places them from the
 * start tile onwards and records names, positions and angles. CreatLevel makes tiles again from
 * those three parallel lists. The random generator is seeded before each generation so that a run
 * can be repeated, and most checks are rules that hold whichever way a corner turns.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/city/SceneChanger.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Resources.h"
#include "tests/tools/splines/SplineFixture.h"
#include "tools/splines/RoadMapCreator.h"

namespace splines_test {
namespace {

using engine::Template;
using engine::Vector2;
using engine::Vector3;

// The std::string is needed because two character pointers cannot be added. The name is the
// template's path below RoadMap.
std::shared_ptr<Template> Tile(const char* name) { return engine::Resources::Load<Template>(std::string("RoadMap/") + name); }

class RoadMapTest : public SplineFixture {
 protected:
  // Only fills in the inputs. autoCreat is turned off so that the tests decide when to generate,
  // by calling CrearWorld.
  RoadMapCreator* Creator(std::vector<const char*> tiles, int easy, int medium, int hard) {
    auto* c = engine::GameObject::Create("RoadMap")->AddComponent<RoadMapCreator>();
    for (const char* t : tiles) c->maps.push_back(Tile(t));
    c->startMap = Tile("Start");
    c->endMap = Tile("End");
    c->easyCount = easy;
    c->mediumCount = medium;
    c->hardCount = hard;
    c->autoCreat = false;
    return c;
  }
};

TEST_F(RoadMapTest, OneEasyTileThreeTimes) {
  engine::Random::InitState(7);
  RoadMapCreator* c = Creator({"Straight"}, 3, 0, 0);
  c->CrearWorld();
  ASSERT_EQ(c->mapsName.size(), 3u);
  EXPECT_EQ(c->BestTime, 39);
  // Straight tiles keep the way on: cells (0, 1), (0, 2), (0, 3), the end beyond.
  EXPECT_EQ(c->mapIndex, (std::vector<Vector2>{{0, 1}, {0, 2}, {0, 3}}));
  // A cell is 130 units wide and its y runs along world z: cell (0, 3) lies at z = 390 and the
  // end, one cell on, at 520.
  EXPECT_EQ(c->mapsPosition[2], Vector3(0, 0, 390));
  EXPECT_EQ(c->startMapPosition, Vector3::Zero());
  EXPECT_EQ(c->endMapPosition, Vector3(0, 0, 520));
  // The road arrives going +z, so the end tile is turned by 180 degrees to look back at it.
  EXPECT_NEAR(c->endMapAngle.y, 180, 1e-3f);
  EXPECT_EQ(c->loadmap.size(), 5u);  // start, three road tiles, end
  EXPECT_EQ(c->transform()->childCount(), 5);
  // A second generation starts again from nothing.
  c->CrearWorld();
  EXPECT_EQ(c->transform()->childCount(), 5);
}

TEST_F(RoadMapTest, BudgetsAndTurns) {
  struct Case {
    const char* name;
    std::vector<const char*> tiles;
    int easy, medium, hard;
    // The number of tiles is the sum of the budgets, 3 + 2 + 1 = 6. A negative budget stops the
    // whole layout, so the 3 easy tiles of that case are not placed either.
    size_t placed;
  } cases[] = {
      {"every budget spent", {"Straight", "Corner", "Ramp"}, 3, 2, 1, 6},
      {"no budget", {"Straight", "Corner", "Ramp"}, 0, 0, 0, 0},
      {"a negative count makes no attempt", {"Straight"}, 3, -1, 0, 0},
      {"corners only", {"Corner"}, 0, 4, 0, 4},
  };
  for (const Case& k : cases) {
    engine::Random::InitState(3);
    RoadMapCreator* c = Creator(k.tiles, k.easy, k.medium, k.hard);
    c->CrearWorld();
    EXPECT_EQ(c->mapsName.size(), k.placed) << k.name;
    // Each tile lies one step along the exit of the tile before; the first enters going +z.
    Vector2 cell(0, 0);
    Vector2 exit(0, 1);
    for (size_t i = 0; i < c->mapIndex.size(); ++i) {
      cell = cell + exit;
      EXPECT_EQ(c->mapIndex[i], cell) << k.name << " #" << i;
      // loadmap begins with the start tile, so road tile i is entry i + 1. Its exit leads to the
      // cell checked in the next round.
      exit = c->loadmap[i + 1]->outMapVec;
    }
    if (k.placed == 0) {
      EXPECT_EQ(c->endMapPosition, Vector3(0, 0, 130)) << k.name;  // the start tile's own exit
    }
    engine::DestroyImmediate(c->gameObject());
  }
}

TEST_F(RoadMapTest, CornerTurnsAndTheEndFacesTheArrival) {
  engine::Random::InitState(11);
  RoadMapCreator* c = Creator({"Corner"}, 0, 1, 0);
  c->CrearWorld();
  ASSERT_EQ(c->mapsName.size(), 1u);
  const Vector2 out = c->loadmap[1]->outMapVec;
  // The seed decides which way the corner turns, so both ways are accepted and the expected values
  // below follow from the exit found.
  ASSERT_TRUE(out == Vector2(1, 0) || out == Vector2(-1, 0));
  EXPECT_NEAR(c->mapsAnlge[0].y, out.x == 1 ? 0 : 90, 1e-3f);
  EXPECT_NEAR(c->endMapAngle.y, out.x == 1 ? 270 : 90, 1e-3f);
  // The corner lies in cell (0, 1), and the end is one cell to its side: x = 130 or -130, with z
  // still 130.
  EXPECT_EQ(c->endMapPosition, Vector3(130 * out.x, 0, 130));
}

TEST_F(RoadMapTest, RebuildingTheStoredLayoutAndTheWeather) {
  engine::Random::InitState(5);
  RoadMapCreator* made = Creator({"Straight", "Corner", "Ramp"}, 3, 2, 1);
  made->CrearWorld();
  engine::RenderSettings::SetSkybox(std::make_shared<engine::Material>());
  auto* changer = engine::GameObject::Create("Weather")->AddComponent<SceneChanger>();
  changer->sky = std::make_shared<engine::Material>();
  struct Case {
    int weather;
    // Weather 0 and 1 set the exposure of the global skybox, 2 sets that of the scene changer's
    // sky, and 3 changes neither.
    float skybox, sky;  // exposures afterwards; -1: untouched
  } cases[] = {{0, 1.73f, -1}, {1, 1.15f, -1}, {2, -1, 0.83f}, {3, -1, -1}};
  for (const Case& k : cases) {
    // Both materials live through all rounds, so they are reset to -1; otherwise a value from the
    // round before would pass for a new one.
    engine::RenderSettings::skybox()->SetFloat("_Exposure", -1);
    changer->sky->SetFloat("_Exposure", -1);
    auto* c = engine::GameObject::Create("Rebuilt")->AddComponent<RoadMapCreator>();
    c->maps = made->maps;
    c->startMap = made->startMap;
    c->endMap = made->endMap;
    c->mapsName = made->mapsName;
    c->mapsPosition = made->mapsPosition;
    c->mapsAnlge = made->mapsAnlge;
    c->endMapPosition = made->endMapPosition;
    c->weather = k.weather;
    // The tiles are made by the frame step, not by a direct call. The log is emptied first so that
    // the message must come from this round.
    Log().Clear();
    Step();
    // Six road tiles plus the start and the end.
    EXPECT_EQ(c->transform()->childCount(), 8) << k.weather;
    EXPECT_TRUE(Log().Contains("Road map: 6 road tiles, weather " + std::to_string(k.weather)));
    EXPECT_FLOAT_EQ(engine::RenderSettings::skybox()->GetFloat("_Exposure"), k.skybox) << k.weather;
    EXPECT_FLOAT_EQ(changer->sky->GetFloat("_Exposure"), k.sky) << k.weather;
    if (k.weather == 0) {
      // The road tiles are the first six children, in the order of the stored lists, unlike
      // loadmap after a generation, where the start comes first.
      for (int i = 0; i < 6; ++i)
        EXPECT_EQ(c->transform()->GetChild(i)->position(), made->mapsPosition[static_cast<size_t>(i)]);
      // A second rebuild adds every tile again.
      c->CreatLevel();
      EXPECT_EQ(c->transform()->childCount(), 16);
    }
    engine::DestroyImmediate(c->gameObject());
  }
  // Names that match no template make no tile.
  auto* c = engine::GameObject::Create("Unknown")->AddComponent<RoadMapCreator>();
  // The start and end templates are left unset, so a child could come only from the unmatched
  // name.
  c->maps = made->maps;
  c->mapsName = {"Nothing"};
  c->mapsPosition = {Vector3::Zero()};
  c->mapsAnlge = {Vector3::Zero()};
  c->CreatLevel();
  EXPECT_EQ(c->transform()->childCount(), 0);
}

}  // namespace
}  // namespace splines_test
