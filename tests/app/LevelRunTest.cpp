// The forklift level played headless from its input script, as a player runs it: the win with its stars, coins and
// unlock (and the same run again on the saved data), levels that holding the throttle does not win, the time-out,
// and the crash into the dead zone.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"
#include "WorksiteSourceDir.h"

namespace {

class LevelRun : public ::testing::Test {
 protected:
  // One run of "ingame" in the test's data folder; the log lines of that run.
  std::vector<std::string> Play(const std::string& input, long long frames, float fixedDt = 1.0f / 60.0f) {
    worksite::AppOptions o = worksite::testing::IngameRun(dir.path(), frames);
    o.fixedDt = fixedDt;
    if (!input.empty()) {
      o.inputFile = dir.path() / "input.jsonl";
      std::ofstream(o.inputFile) << input << "\n";
    }
    return worksite::testing::TextsOf(worksite::testing::PlayLogged(o));
  }
  static int CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  // The first line starting with `prefix`, or "".
  static std::string Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return l;
    return "";
  }
  engine::testing::TempDir dir;
};

TEST_F(LevelRun, TheScriptWinsThreeStarsAndTheReplayOnSavedDataEarnsNoNewOnes) {
  std::ifstream in(std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/forklift_level1.jsonl");
  const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto first = Play(script, 1700);
  EXPECT_EQ(CountOf(first, "Level start: Forklift_Level1, time 95, stars 0, coins 2000"), 1);
  EXPECT_EQ(CountOf(first, "Level layout: Level/Forklift/Level1"), 1);
  EXPECT_EQ(CountOf(first, "MissionComplete: Forklift_Level1"), 1);
  EXPECT_EQ(CountOf(first, "Level unlocked: Forklift_Level2"), 1);
  std::smatch m;
  const std::string result = Starting(first, "Result: ");
  ASSERT_TRUE(std::regex_match(result, m, std::regex(R"(Result: Forklift_Level1 stars 3 new 3 bonus (\d+))")))
      << result;
  const int bonus = std::stoi(m[1]);
  EXPECT_GT(bonus, 3 * 60) << "three new stars at 60 coins and the seconds left";
  EXPECT_EQ(CountOf(first, "HUD OpenWin: ForkliftModeInGameUI"), 1);
  EXPECT_TRUE(Starting(first, "Time out: ").empty());
  EXPECT_TRUE(Starting(first, "Fail panel: ").empty());

  auto second = Play(script, 1700);
  const std::string start = Starting(second, "Level start: ");
  ASSERT_TRUE(std::regex_match(start, m, std::regex(R"(Level start: Forklift_Level1, time 95, stars 3, coins (\d+))")))
      << start;
  EXPECT_GE(std::stoi(m[1]), 2000 + bonus);
  EXPECT_NE(Starting(second, "Result: Forklift_Level1 stars 3 new 0 bonus ").size(), 0u);
}

// The levels ask for more than driving straight on: holding the up arrow alone, from the first level (one turn)
// to the last, wins none of them with three stars, however long it is held.
struct HoldCase {
  int level;
  int seconds;  // past the level's time: it has run out by then
};

class HoldingUp : public LevelRun, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldingUp, WinsNoThreeStars) {
  const int level = GetParam().level;
  const std::string key = "Forklift_Level" + std::to_string(level);
  {
    // The player chose the level in the menus: the mode record's current level, as the level selection saves it.
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetInt("Mode_ForkliftLevel_nowlevel", level);
    ASSERT_TRUE(store.Flush());
  }
  auto lines = Play(R"({"t":1,"key":"up","down":true})", GetParam().seconds * 60LL);
  EXPECT_EQ(Starting(lines, "Level start: ").rfind("Level start: " + key + ", ", 0), 0u)
      << Starting(lines, "Level start: ");
  EXPECT_EQ(CountOf(lines, "Level layout: Level/Forklift/Level" + std::to_string(level)), 1);
  EXPECT_TRUE(Starting(lines, "Result: " + key + " stars 3 ").empty()) << Starting(lines, "Result: ");
}

INSTANTIATE_TEST_SUITE_P(Levels, HoldingUp, ::testing::Values(HoldCase{1, 100}, HoldCase{17, 180}, HoldCase{100, 295}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(LevelRun, WithoutInputTheClockRunsOutAndTheFailPanelSaysSo) {
  auto lines = Play("", 2200, 0.05f);
  EXPECT_EQ(CountOf(lines, "Time out: Forklift_Level1"), 1);
  EXPECT_EQ(CountOf(lines, "Fail panel: TimeOut"), 1);
  EXPECT_TRUE(Starting(lines, "MissionComplete").empty());
  const auto timeOut = std::find(lines.begin(), lines.end(), "Time out: Forklift_Level1");
  const auto panel = std::find(lines.begin(), lines.end(), "Fail panel: TimeOut");
  EXPECT_LT(timeOut, panel);
}

TEST_F(LevelRun, ReversingIntoTheDeadZoneCrashesWithOneFailPanel) {
  auto lines = Play(R"({"t":1,"key":"down","down":true})", 1200);
  EXPECT_GE(CountOf(lines, "Crashed: Forklift_Level1"), 1);
  EXPECT_EQ(CountOf(lines, "Fail panel: Crashed"), 1);
  EXPECT_TRUE(Starting(lines, "MissionComplete").empty());
  EXPECT_TRUE(Starting(lines, "Result: ").empty());
}

}  // namespace
