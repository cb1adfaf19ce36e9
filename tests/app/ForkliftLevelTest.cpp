// The first forklift level played headless from its input script as a player runs it: the camera button to the
// fork view, the arrow key to drive, the panel's lift buttons; both boxes are taken onto the forks, carried into
// the areas of their colours, and the level is won.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <regex>
#include <string>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/LogCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"
#include "WorksiteSourceDir.h"

namespace {

TEST(ForkliftLevel, TheScriptDeliversBothBoxesAndWinsTheFirstLevel) {
  engine::testing::TempDir dir;
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = dir.path();
  o.scene = "ingame";
  o.frames = 12000;
  o.inputFile = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/forklift_level1.jsonl";
  // 5.5 s: the first box rides on the forks towards its area.
  o.screenshots = {{330, dir.path() / "shot.png"}};
  std::vector<std::string> lines;
  {
    engine::LogCapture log(true);
    ASSERT_EQ(worksite::RunGame(o), 0);
    for (const auto& e : log.Entries()) {
      EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
      lines.push_back(e.text);
    }
  }
  const std::regex take(R"(ForkliftGoodPositionFix (Box\d_\w+) --> Time [0-9.]+)");
  std::vector<std::string> taken;
  int complete = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::smatch m;
    if (std::regex_match(lines[i], m, take)) taken.push_back(m[1]);
    if (lines[i] == "MissionComplete: Forklift_Level1") {
      EXPECT_EQ(complete, -1) << "one completion";
      complete = static_cast<int>(i);
      EXPECT_EQ(taken.size(), 2u) << "both takes come before the completion";
    }
  }
  EXPECT_EQ(taken, (std::vector<std::string>{"Box1_Red", "Box2_Blue"}));
  ASSERT_GE(complete, 0);

  engine::PreferenceStore store(dir.path() / "preferences.db");
  EXPECT_EQ(store.GetInt("Forklift_Level1_isCompleted", 0), 1);

  std::ifstream in(dir.path() / "shot.png", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::PixelImage shot;
  std::string error;
  ASSERT_TRUE(engine::ImageCodec::Decode(bytes, shot, error)) << error;
  // The fork view rides with the lift: the red box on the forks shows on both sides of the guide arrow.
  int red = 0;
  for (int y = 310; y <= 410; y += 10)  // rows from the bottom
    for (int x : {585, 592, 600, 680, 688, 695}) {
      const auto& p = shot.pixels[static_cast<size_t>(y * shot.width + x)];
      red += p.r > 100 && p.g < 60 && p.b < 60;
    }
  EXPECT_GT(red, 40) << "of 66 samples";
}

// One headless run of "ingame" in a mode and level the menus would have saved; the log lines of that run.
std::vector<std::string> PlayMode(const std::filesystem::path& data, const std::string& mode, int level,
                                  const std::string& input, long long frames, float fixedDt = 1.0f / 60.0f) {
  worksite::testing::ChooseMode(data, mode, level);
  worksite::AppOptions o = worksite::testing::IngameRun(data, frames);
  o.fixedDt = fixedDt;
  o.inputFile = data / "input.jsonl";
  std::ofstream(o.inputFile) << input << "\n";
  return worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ForkliftLevel, TheFirstShiftsTwoWavesAreDeliveredAndTheShiftIsComplete) {
  engine::testing::TempDir dir;
  // The shift's preview waits for its start button; then the script drives through both waves.
  std::ifstream in(std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/forklift_career1.jsonl");
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto lines = PlayMode(dir.path(), "Mode_ForkliftCareer", 1, script, 3600);
  EXPECT_TRUE(Has(lines, "Level layout: Level/Career/ForkliftCareer_Level1"));
  EXPECT_TRUE(Has(lines, "Level layout: Level/Career/ForkliftCareer_Level1_Wave1"));
  EXPECT_TRUE(Has(lines, "Level layout: Level/Career/ForkliftCareer_Level1_Wave2"));
  EXPECT_TRUE(Has(lines, "MissionComplete: ForkliftCareer_Level1_Wave1"));
  EXPECT_TRUE(Has(lines, "MissionComplete: ForkliftCareer_Level1_Wave2"));
  EXPECT_TRUE(Has(lines, "Result: ForkliftCareer_Level1 money 550"));
  EXPECT_TRUE(Has(lines, "HUD OpenWin: CareerModeInGameUI"));
  engine::PreferenceStore store(dir.path() / "preferences.db");
  EXPECT_EQ(store.GetInt("ForkliftCareer_Level1_isCompleted", 0), 1);
  if (HasFailure())
    for (const auto& l : lines) std::cerr << l << "\n";
}

// The carry must not hang on the frame time (it once played through with one and stalled with another).
TEST(ForkliftLevel, TheFirstLevelIsWonAtOtherFrameTimes) {
  std::ifstream in(std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/forklift_level1.jsonl");
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (float dt : {1.0f / 100, 1.0f / 50, 1.0f / 30}) {
    engine::testing::TempDir dir;
    auto lines = PlayMode(dir.path(), "Mode_ForkliftLevel", 1, script, 12000, dt);
    EXPECT_TRUE(Has(lines, "MissionComplete: Forklift_Level1")) << "frame time " << dt;
  }
}

TEST(ForkliftLevel, TheChallengeRunsDownItsAreasToATimeOut) {
  engine::testing::TempDir dir;
  auto lines = PlayMode(dir.path(), "Mode_ForkliftChallenge", 1, R"({"t":100,"quit":true})", 2000, 0.05f);
  EXPECT_TRUE(Has(lines, "Level layout: Level/Challenge/ForkliftChallenge_Level1"));
  EXPECT_TRUE(Has(lines, "Time out: ForkliftChallenge_Level1"));
}

}  // namespace
