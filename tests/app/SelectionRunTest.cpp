// From the garage into a level and back, clicked as a player does: the forklift levels' card, its Play and level 1;
// level 1 won; level 2 timed out and left for the level list, where the locked level 3 refuses and level 2 starts
// again; on fresh data the crane card unlocked with its gold and started; the maps; each mode's own panel in the
// garage. The log, the saved records and the pictures show each step.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "WorksiteSourceDir.h"
#include "engine/device/LocalDateTime.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"

namespace {

int Find(const std::vector<std::string>& lines, const std::string& prefix, int from) {
  for (int i = from + 1; i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<size_t>(i)].rfind(prefix, 0) == 0) return i;
  return -1;
}

int CountOf(const std::vector<std::string>& lines, const std::string& prefix) {
  int n = 0;
  for (const auto& line : lines) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
  return n;
}

// Steps that must appear in this order; the line of the last one.
int InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& steps) {
  int at = -1;
  for (const auto& step : steps) {
    at = Find(lines, step, at);
    EXPECT_NE(at, -1) << "missing, or out of order: " << step;
  }
  return at;
}

int Today() { return engine::LocalDateTime::FromTimePoint(std::chrono::system_clock::now()).dayOfYear; }

// Today's first entry done and the free spin used: the garage opens no panel of its own.
void SeedNoStartUpPanel(const std::filesystem::path& dataDir) {
  engine::PreferenceStore store(dataDir / "preferences.db");
  store.SetInt("UsedNormalLottery_Day", 0);
  store.SetInt("IsFirstEnter_TodayData", Today());
  EXPECT_TRUE(store.Flush());
}

worksite::AppOptions ScriptedRun(const std::filesystem::path& dataDir, const char* scene, long long frames,
                                 const char* input) {
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = dataDir;
  o.scene = scene;
  o.frames = frames;
  o.inputFile = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input" / input;
  return o;
}

// The level button n of the page in view: its tile's upper band (clear of the number and the stars).
engine::Color Tile(const engine::Texture2D& picture, int n) {
  const int x = 240 + 200 * ((n - 1) % 5), y = 440 - 180 * ((n - 1) / 5);
  return picture.GetPixel(x - 55, y + 55);
}
bool NearWhite(const engine::Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
bool Green(const engine::Color& c) { return c.g > 0.55f && c.r < 0.4f && c.b < 0.5f; }
bool Grey(const engine::Color& c) { return std::abs(c.r - c.g) < 0.06f && std::abs(c.g - c.b) < 0.06f && c.r > 0.35f; }

// Gold star pixels in the row of a tile's stars.
int GoldStarPixels(const engine::Texture2D& picture, int n) {
  const int x = 240 + 200 * ((n - 1) % 5), y = 440 - 180 * ((n - 1) / 5) - 44;
  int lit = 0;
  for (int dx = -60; dx <= 60; ++dx)
    for (int dy = -10; dy <= 10; ++dy) {
      const engine::Color c = picture.GetPixel(x + dx, y + dy);
      lit += c.r > 0.85f && c.g > 0.65f && c.b < 0.35f ? 1 : 0;
    }
  return lit;
}

// The flag's red cloth near a tile's upper right corner.
bool FlagOn(const engine::Texture2D& picture, int n) {
  const int x = 240 + 200 * ((n - 1) % 5), y = 440 - 180 * ((n - 1) / 5);
  int red = 0;
  for (int dx = 50; dx <= 100; ++dx)
    for (int dy = 50; dy <= 100; ++dy) {
      const engine::Color c = picture.GetPixel(x + dx, y + dy);
      red += c.r > 0.7f && c.g < 0.35f && c.b < 0.35f ? 1 : 0;
    }
  return red > 40;
}

TEST(SelectionRun, FromTheGarageIntoLevelOneThenBackFromLevelTwoToTheLevelList) {
  engine::testing::TempDir dir;
  SeedNoStartUpPanel(dir.path());

  // 1. Garage, Play, the forklift levels' card, its Play, level 1.
  worksite::AppOptions first = ScriptedRun(dir.path(), "Garage", 1200, "selection_level1.jsonl");
  first.screenshots = {{260, dir.path() / "levels.png"}};
  const std::vector<std::string> one = worksite::testing::TextsOf(worksite::testing::PlayLogged(first), true);
  InOrder(one, {"Widget pushed: ModesSelectPanel, stack 1", "Widget popped: ModesSelectPanel, stack 0",
                "Widget pushed: LevelSelectPanel, stack 1", "Scene loaded: Loading", "Scene loaded: ingame",
                "Level start: Forklift_Level1, time 95, stars 0, coins 2000"});
  {
    engine::PreferenceStore saved(dir.path() / "preferences.db");
    EXPECT_EQ(saved.GetInt("LastChooseModeIndex", -1), 0);
    EXPECT_EQ(saved.GetString("Mode_ForkliftLevel_nowCar", "Forklift1"), "Forklift1") << "Forklift1's page was in view";
  }
  auto levels = engine::Texture2D::LoadFile(dir.path() / "levels.png");
  ASSERT_TRUE(levels);
  EXPECT_TRUE(Green(Tile(*levels, 1))) << "level 1 is playable";
  for (int n = 2; n <= 6; ++n) EXPECT_TRUE(Grey(Tile(*levels, n))) << "level " << n << " is locked";
  EXPECT_TRUE(FlagOn(*levels, 1));

  // 2. Level 1 played to its end.
  const std::vector<std::string> two = worksite::testing::TextsOf(
      worksite::testing::PlayLogged(ScriptedRun(dir.path(), "ingame", 1700, "forklift_level1.jsonl")));
  const int result = Find(two, "Result: Forklift_Level1 stars 3 new 3 bonus ", -1);
  ASSERT_NE(result, -1);
  const std::string bonus =
      two[static_cast<size_t>(result)].substr(std::string("Result: Forklift_Level1 stars 3 new 3 bonus ").size());
  ASSERT_TRUE(std::regex_match(bonus, std::regex("[0-9]+"))) << bonus;

  // 3. Level 2 runs out of time; its failure panel's "Levels", the locked level 3, then level 2.
  worksite::AppOptions third = ScriptedRun(dir.path(), "ingame", 2400, "selection_back.jsonl");
  third.fixedDt = 0.05f;
  third.screenshots = {{2100, dir.path() / "back.png"}};
  const std::vector<std::string> three = worksite::testing::TextsOf(worksite::testing::PlayLogged(third));
  InOrder(three, {"Fail panel: TimeOut", "Scene loaded: Garage", "Widget pushed: LevelSelectPanel, stack ",
                  "Level start: Forklift_Level2, time 100, stars 0, coins " + std::to_string(2000 + std::stoi(bonus))});
  EXPECT_EQ(CountOf(three, "Level start: Forklift_Level2"), 1);
  EXPECT_EQ(CountOf(three, "Level start: Forklift_Level3"), 0) << "level 3 is locked";
  {
    engine::PreferenceStore saved(dir.path() / "preferences.db");
    EXPECT_EQ(saved.GetInt("Mode_ForkliftLevel_nowlevel", -1), 2);
    EXPECT_EQ(saved.GetString("Mode_ForkliftLevel_nowLevelData", ""), "Forklift_Level2");
  }
  auto back = engine::Texture2D::LoadFile(dir.path() / "back.png");
  ASSERT_TRUE(back);
  EXPECT_TRUE(Green(Tile(*back, 1)));
  EXPECT_TRUE(Green(Tile(*back, 2)));
  // Filled stars against the outlines of none.
  EXPECT_GT(GoldStarPixels(*back, 1), 2 * GoldStarPixels(*back, 2)) << "level 1 holds its three stars";
  EXPECT_TRUE(FlagOn(*back, 2)) << "the flag marks the highest open level";
  EXPECT_FALSE(FlagOn(*back, 1));
  for (int n = 3; n <= 6; ++n) EXPECT_TRUE(Grey(Tile(*back, n))) << "level " << n << " is locked";
}

TEST(SelectionRun, TheCraneCardUnlockedWithGoldAndStarted) {
  engine::testing::TempDir dir;
  SeedNoStartUpPanel(dir.path());
  const std::vector<std::string> lines = worksite::testing::TextsOf(
      worksite::testing::PlayLogged(ScriptedRun(dir.path(), "Garage", 900, "selection_crane.jsonl")), true);
  InOrder(lines, {"Widget pushed: ModesSelectPanel, stack 1", "Mode unlocked: Mode_StoryLine", "Scene loaded: ingame",
                  "Level start: ConstructionCrane_Level1, time 160, stars 0, coins 2000"});
  engine::PreferenceStore saved(dir.path() / "preferences.db");
  EXPECT_EQ(saved.GetInt("UserData_gold", -1), 60) << "the card's 20 of the start's 80 gold paid for it";
  EXPECT_EQ(saved.GetInt("Mode_StoryLine_isunlock", -1), 1);
  // The garage showed a forklift, which is not the crane mode's to drive.
  EXPECT_EQ(saved.GetString("Mode_StoryLine_nowCar", "ConstructionCrane1"), "ConstructionCrane1");
  EXPECT_EQ(saved.GetInt("LastChooseModeIndex", -1), 3);
}

}  // namespace

namespace {

// The garage's Maps button, then a locked map: it becomes the chosen one, still locked, its buy buttons beside the
// preview.
TEST(SelectionRun, MapsChooseALockedMapWithoutUnlockingIt) {
  engine::testing::TempDir dir;
  SeedNoStartUpPanel(dir.path());
  worksite::AppOptions o = ScriptedRun(dir.path(), "Garage", 240, "selection_maps.jsonl");
  o.screenshots = {{200, dir.path() / "maps.png"}};
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  InOrder(lines, {"Widget pushed: ScenePanel, stack 1"});
  engine::PreferenceStore saved(dir.path() / "preferences.db");
  EXPECT_EQ(saved.GetString("UserData_nowScene", ""), "Scene2");
  EXPECT_NE(saved.GetInt("Scene2_isunlcok", 0), 1);
  auto maps = engine::Texture2D::LoadFile(dir.path() / "maps.png");
  ASSERT_TRUE(maps);
  const engine::Color outline = maps->GetPixel(420, 549), coinBuy = maps->GetPixel(960, 160);
  EXPECT_TRUE(outline.r > 0.8f && outline.g > 0.6f && outline.b < 0.3f) << "Downtown is outlined";
  EXPECT_TRUE(coinBuy.r > 0.8f && coinBuy.g > 0.6f && coinBuy.b < 0.3f) << "its coin route beside the preview";
  const engine::Color mapsButton = maps->GetPixel(880, 40);
  EXPECT_FALSE(mapsButton.b > 0.8f && mapsButton.r < 0.4f) << "the Maps button goes while the panel covers it";
}

}  // namespace

namespace {

// The garage of the current mode shows that mode's own panel: the crane's cargo levels (the locked level 2 refuses,
// level 1 starts) and the career's shifts (the locked shift 2 bought with a key, then shift 1 started).
TEST(SelectionRun, EachModesOwnPanelInTheGarage) {
  struct Case {
    const char* mode;
    const char* started;
  };
  for (const Case& c : {Case{"Mode_StoryLine", "Level start: ConstructionCrane_Level1"},
                        Case{"Mode_ForkliftCareer", "Level start: ForkliftCareer_Level1_Wave1"}}) {
    SCOPED_TRACE(c.mode);
    engine::testing::TempDir dir;
    SeedNoStartUpPanel(dir.path());
    worksite::testing::ChooseMode(dir.path(), c.mode, 0);
    worksite::AppOptions o = ScriptedRun(dir.path(), "Garage", 400, "selection_mode_panels.jsonl");
    o.screenshots = {{30, dir.path() / "garage.png"}, {100, dir.path() / "panel.png"}};
    const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
    InOrder(lines, {"Scene loaded: Loading", c.started});
    auto garage = engine::Texture2D::LoadFile(dir.path() / "garage.png");
    ASSERT_TRUE(garage);
    int gold = 0;  // the forklift levels' star strip belongs to that mode only
    for (int y = 550; y < 600; ++y)
      for (int x = 915; x < 965; ++x) {
        const engine::Color p = garage->GetPixel(x, y);
        gold += p.r > 0.85f && p.g > 0.65f && p.b < 0.3f ? 1 : 0;
      }
    EXPECT_EQ(gold, 0);
    auto panel = engine::Texture2D::LoadFile(dir.path() / "panel.png");
    ASSERT_TRUE(panel);
    int lit = 0;  // the white number "1" on the first card's picture
    for (int y = 460; y < 500; ++y)
      for (int x = 150; x < 200; ++x) lit += NearWhite(panel->GetPixel(x, y)) ? 1 : 0;
    EXPECT_GT(lit, 20);
    engine::PreferenceStore saved(dir.path() / "preferences.db");
    if (std::string(c.mode) == "Mode_ForkliftCareer") {
      EXPECT_EQ(saved.GetInt("CareerMode_Level2_isunlock", 0), 1) << "a key bought shift 2";
      EXPECT_EQ(saved.GetInt("UserData_tokenKey", -1), 2);
    } else {
      EXPECT_NE(saved.GetInt("ConstructionCrane_Level2_isunlock", 0), 1);
    }
  }
}

}  // namespace

namespace {

// Level 5 done but not rewarded: opening the level list shows its coin pack in the claim dialog, and the claim
// credits it; the level is marked rewarded for good.
TEST(SelectionRun, ACompletedLevelsRewardIsClaimedInTheLevelList) {
  engine::testing::TempDir dir;
  SeedNoStartUpPanel(dir.path());
  {
    engine::PreferenceStore store(dir.path() / "preferences.db");
    for (const char* key : {"Forklift_Level2_isunlock", "Forklift_Level3_isunlock", "Forklift_Level4_isunlock",
                            "Forklift_Level5_isunlock", "Forklift_Level5_isCompleted"})
      store.SetInt(key, 1);
    EXPECT_TRUE(store.Flush());
  }
  // Claimed at 5.1 s, the coin pack flies to the top bar's counter for 2 s and is credited when it lands.
  worksite::AppOptions o = ScriptedRun(dir.path(), "Garage", 520, "selection_reward.jsonl");
  o.screenshots = {{270, dir.path() / "claim.png"}};
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  InOrder(lines, {"Widget pushed: LevelSelectPanel, stack 1", "LevelSelectRewardTypes On Reward :LevelRewardCoin1"});
  engine::PreferenceStore saved(dir.path() / "preferences.db");
  EXPECT_EQ(saved.GetInt("UserData_money", -1), 2200);
  EXPECT_EQ(saved.GetInt("Forklift_Level5_hadRewarded", 0), 1);
  auto claim = engine::Texture2D::LoadFile(dir.path() / "claim.png");
  ASSERT_TRUE(claim);
  const engine::Color button = claim->GetPixel(580, 255), coin = claim->GetPixel(640, 390);
  EXPECT_TRUE(button.r > 0.8f && button.g > 0.6f && button.b < 0.3f) << "the gold Claim button";
  EXPECT_TRUE(coin.r > 0.8f && coin.g > 0.5f && coin.b < 0.3f) << "the coin pack's picture";
}

}  // namespace
