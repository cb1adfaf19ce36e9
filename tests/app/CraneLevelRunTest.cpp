// The crane story line played headless from its input scripts, as a player runs it: drive to the site, switch to
// crane work on the panel, then swing, lower, hook, lift and set down every container; the level completes, shows
// its collection picture and unlocks the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/LogCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"
#include "WorksiteSourceDir.h"

namespace {

const std::filesystem::path kInputs = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests" / "app" / "input";

class CraneLevelRun : public ::testing::Test {
 protected:
  // One run of "ingame" in the crane story line at `level`; the log lines of that run.
  std::vector<std::string> Play(int level, long long frames, long long shotFrame = -1, float fixedDt = 1.0f / 60.0f,
                                long long resultShotFrame = -1) {
    worksite::testing::ChooseMode(dir.path(), "Mode_StoryLine", level > 1 ? level : 0);
    worksite::AppOptions o = worksite::testing::IngameRun(dir.path(), frames);
    o.fixedDt = fixedDt;
    o.inputFile = kInputs / ("crane_level" + std::to_string(level) + ".jsonl");
    if (shotFrame >= 0) o.screenshots = {{shotFrame, dir.path() / "crane.png"}};
    if (resultShotFrame >= 0) o.screenshots.push_back({resultShotFrame, dir.path() / "result.png"});
    const std::vector<engine::LogEntry> log = worksite::testing::PlayLogged(o);
    errors = static_cast<int>(
        std::count_if(log.begin(), log.end(), [](const auto& e) { return e.level == engine::LogLevel::Error; }));
    return worksite::testing::TextsOf(log);
  }
  // True when every line of `wanted` appears, in that order.
  static bool InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& wanted) {
    auto at = lines.begin();
    for (const auto& w : wanted) {
      at = std::find(at, lines.end(), w);
      if (at == lines.end()) {
        ADD_FAILURE() << "missing in order: " << w;
        return false;
      }
      ++at;
    }
    return true;
  }
  static int CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  engine::testing::TempDir dir;
  int errors = 0;
};

TEST_F(CraneLevelRun, TheFirstLevelIsWonByHookingTheContainerAndSettingItDown) {
  auto lines = Play(1, 2700, 1320, 1.0f / 60.0f, 2650);
  EXPECT_TRUE(InOrder(
      lines, {"Level start: ConstructionCrane_Level1, time 160, stars 0, coins 2000", "Crane control: crane work",
              "--------------ParkOK_Load--", "--------------ParkOK_UnLoad", "ContainOK",
              "MissionComplete: ConstructionCrane_Level1", "HUD OpenWin: CraneModeInGameUI",
              "Result: ConstructionCrane_Level1 collection CraneBox1", "Level unlocked: ConstructionCrane_Level2"}));
  EXPECT_EQ(CountOf(lines, "ContainOK"), 1);
  EXPECT_EQ(errors, 0);

  engine::PreferenceStore store(dir.path() / "preferences.db");
  EXPECT_EQ(store.GetInt("ConstructionCrane_Level1_isCompleted", 0), 1);
  EXPECT_EQ(store.GetInt("ConstructionCrane_Level2_isunlock", 0), 1);
  EXPECT_FALSE(store.HasKey("ConstructionCrane_Level1_nowStars")) << "the story line gives no stars";

  // In the carry the container hangs on the hook in the middle of the picture.
  auto decode = [&](const char* file) { return worksite::testing::DecodeScreenshot(dir.path() / file); };
  const engine::PixelImage shot = decode("crane.png");
  ASSERT_GT(shot.width, 0);
  int red = 0;
  for (int y = 0; y < shot.height; y += 8)
    for (int x = 0; x < shot.width; x += 8) {
      const auto& p = shot.pixels[static_cast<size_t>(y * shot.width + x)];
      red += p.r > 150 && p.g < 110 && p.b < 90;
    }
  EXPECT_GT(red, 20) << "the first level's red container";

  // On the result the crane's panel is gone: no white letters of its "Up" arrow (right of the result's buttons).
  const engine::PixelImage result = decode("result.png");
  ASSERT_EQ(result.width, 1280);
  int white = 0;
  for (int y = 505; y < 540; ++y)  // from the top; the picture's rows run bottom first
    for (int x = 1025; x < 1075; ++x) {
      const auto& p = result.pixels[static_cast<size_t>((result.height - 1 - y) * result.width + x)];
      white += p.r > 220 && p.g > 220 && p.b > 220;
    }
  EXPECT_EQ(white, 0);
}

// Every other level of the story line, played from its own script at 20 frames a second: 1 to 6 zones in up to
// two layers, each zone filled once; every fourth level then loads one more container onto a flatbed, whose zone
// announces nothing, and completes only once it stands there.
class CraneLevels : public CraneLevelRun, public ::testing::WithParamInterface<int> {};

TEST_P(CraneLevels, AreWonZoneByZone) {
  const int level = GetParam();
  const int zones = 1 + (level - 1) * 5 / 19;
  const std::string key = "ConstructionCrane_Level" + std::to_string(level);
  // Frames for the script and the 10 s the crane mode waits at least, plus the result.
  std::ifstream script(kInputs / ("crane_level" + std::to_string(level) + ".jsonl"));
  std::string line, last;
  while (std::getline(script, line))
    if (!line.empty()) last = line;
  const double end = std::stod(last.substr(last.find(':') + 1));
  auto lines = Play(level, static_cast<long long>((end + 6) / 0.05), -1, 0.05f);
  const bool flatbed = level % 4 == 0;
  EXPECT_EQ(CountOf(lines, "ContainOK"), zones);
  EXPECT_EQ(CountOf(lines, "--------------ParkOK_Load--"), zones + flatbed);
  EXPECT_TRUE(InOrder(lines, {"Crane control: crane work", "MissionComplete: " + key, "HUD OpenWin: CraneModeInGameUI",
                              "Result: " + key + " collection CraneBox" + std::to_string(level)}));
  EXPECT_EQ(errors, 0);

  engine::PreferenceStore store(dir.path() / "preferences.db");
  EXPECT_EQ(store.GetInt(key + "_isCompleted", 0), 1);
  const std::string next = "ConstructionCrane_Level" + std::to_string(level + 1);
  if (level < 20) {
    EXPECT_EQ(store.GetInt(next + "_isunlock", 0), 1) << "the next level opens";
  }
  EXPECT_FALSE(store.HasKey(key + "_nowStars"));
}

INSTANTIATE_TEST_SUITE_P(StoryLine, CraneLevels, ::testing::Range(2, 21));

}  // namespace
