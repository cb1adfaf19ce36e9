// The forklift layouts that keep an input script generated with them, played headless from it: the forklift
// drives up to each box, lifts it, carries it into the area of its colour and rolls on; every wave of the career
// shift completes, the shift shows its result and is saved as completed. What each run must deliver is read from
// the layouts themselves, so a layout changed without its script shows here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/LogCapture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"
#include "WorksiteSourceDir.h"

namespace {

const std::filesystem::path kSource = WORKSITE_SOURCE_DIR;
const std::filesystem::path kLayouts = kSource / "assets" / "resources" / "Level";

struct LayoutRun {
  std::string mode;                  // the mode the menus would have saved
  int level;                         // its level number
  std::string key;                   // the level's record key
  std::string script;                // under tests/app/input
  std::vector<std::string> layouts;  // the layouts played in turn (a career shift's waves)
};

std::string Name(const ::testing::TestParamInfo<LayoutRun>& info) { return info.param.key; }
void PrintTo(const LayoutRun& run, std::ostream* os) { *os << run.key; }

// The shifts with a script of their own (the first: the career's exact replay; ForkliftDriveTest's player plays
// every shift).
std::vector<LayoutRun> Shifts() {
  std::vector<LayoutRun> runs;
  for (int n = 1; n <= 30; ++n) {
    const std::string key = "ForkliftCareer_Level" + std::to_string(n);
    LayoutRun run{"Mode_ForkliftCareer", n, key, "forklift_career" + std::to_string(n) + ".jsonl", {}};
    if (!std::filesystem::exists(kSource / "tests" / "app" / "input" / run.script)) continue;
    for (int w = 1; std::filesystem::exists(kLayouts / "Career" / (key + "_Wave" + std::to_string(w) + ".json")); ++w)
      run.layouts.push_back("Career/" + key + "_Wave" + std::to_string(w));
    runs.push_back(run);
  }
  return runs;
}

// The boxes a layout's delivery steps need, by the names its boxes are placed under.
std::vector<std::string> BoxesOf(const std::string& layout) {
  std::ifstream in(kLayouts / (layout + ".json"));
  const auto doc = nlohmann::json::parse(in);
  std::vector<std::string> boxes;
  for (const auto& node : doc["root"]["components"][0]["fields"]["nodeList"])
    if (node["templateObject"].get<std::string>().find("/ForkliftBox_") != std::string::npos)
      boxes.push_back(node["name"]);
  return boxes;
}

class ForkliftLayoutRun : public ::testing::TestWithParam<LayoutRun> {
 protected:
  std::vector<std::string> Play(const LayoutRun& run) {
    worksite::testing::ChooseMode(dir.path(), run.mode, run.level);
    worksite::AppOptions o = worksite::testing::IngameRun(dir.path(), 0);
    o.inputFile = kSource / "tests" / "app" / "input" / run.script;
    // As long as the script runs, and a little over: it quits soon after the result.
    std::ifstream script(o.inputFile);
    std::string line, last;
    while (std::getline(script, line))
      if (!line.empty()) last = line;
    EXPECT_FALSE(last.empty()) << "no script " << o.inputFile;
    if (last.empty()) return {};
    o.frames = static_cast<long long>((nlohmann::json::parse(last)["t"].get<double>() + 3) * 60);
    return worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  }
  engine::testing::TempDir dir;
};

TEST_P(ForkliftLayoutRun, DeliversEveryBoxAndCompletes) {
  const LayoutRun& run = GetParam();
  ASSERT_FALSE(run.layouts.empty());
  const auto lines = Play(run);
  const std::regex take(R"(ForkliftGoodPositionFix (\w+) --> Time [0-9.]+)");
  // Each layout in turn: it is placed, every box of it is taken onto the forks, then it completes, once.
  auto at = lines.begin();
  for (const std::string& layout : run.layouts) {
    const std::string key = layout.substr(layout.find('/') + 1);
    const std::string recordKey = run.mode == "Mode_ForkliftLevel" ? run.key : key;
    at = std::find(at, lines.end(), "Level layout: Level/" + layout);
    ASSERT_NE(at, lines.end()) << "not placed: " << layout;
    const auto complete = std::find(at, lines.end(), "MissionComplete: " + recordKey);
    ASSERT_NE(complete, lines.end()) << "not completed: " << recordKey;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "MissionComplete: " + recordKey), 1);
    std::vector<std::string> taken;
    for (auto l = at; l != complete; ++l) {
      std::smatch m;
      if (std::regex_match(*l, m, take)) taken.push_back(m[1]);
    }
    for (const std::string& box : BoxesOf(layout))
      EXPECT_NE(std::find(taken.begin(), taken.end(), box), taken.end()) << box << " of " << layout << " never taken";
    at = complete;
  }
  const std::string result = "Result: " + run.key + " ";
  EXPECT_TRUE(std::any_of(at, lines.end(), [&](const std::string& l) { return l.rfind(result, 0) == 0; }))
      << "no result after the last completion";
  const std::string display = run.mode == "Mode_ForkliftCareer" ? "CareerModeInGameUI" : "ForkliftModeInGameUI";
  EXPECT_NE(std::find(at, lines.end(), "HUD OpenWin: " + display), lines.end());

  engine::PreferenceStore store(dir.path() / "preferences.db");
  EXPECT_EQ(store.GetInt(run.key + "_isCompleted", 0), 1);
  if (run.mode == "Mode_ForkliftCareer") {
    for (size_t w = 1; w <= run.layouts.size(); ++w)
      EXPECT_EQ(store.GetInt(run.key + "_Wave" + std::to_string(w) + "_isCompleted", 0), 1) << "wave " << w;
  }
  if (HasFailure())
    for (const auto& l : lines) std::cerr << l << "\n";
}

INSTANTIATE_TEST_SUITE_P(Career, ForkliftLayoutRun, ::testing::ValuesIn(Shifts()), Name);

// The challenge has no completion: its areas count down, each box delivered adds to its area's time, and the
// level ends in a time-out. The script takes the first box of the middle column, straight ahead of the start, and
// backs it straight into its area behind.
class ForkliftChallengeRun : public ForkliftLayoutRun {};

std::vector<LayoutRun> Challenges() {
  std::vector<LayoutRun> runs;
  for (int n = 1; n <= 10; ++n)
    if (std::filesystem::exists(kSource / "tests" / "app" / "input" / ("forklift_challenge" + std::to_string(n) + ".jsonl")))
      runs.push_back({"Mode_ForkliftChallenge",
                    n,
                    "ForkliftChallenge_Level" + std::to_string(n),
                    "forklift_challenge" + std::to_string(n) + ".jsonl",
                    {"Challenge/ForkliftChallenge_Level" + std::to_string(n)}});
  return runs;
}

TEST_P(ForkliftChallengeRun, DeliversABoxAndRunsDownToTheTimeOut) {
  const LayoutRun& run = GetParam();
  {
    // Too few coins for a second chance and no advert: the time-out goes straight to the fail panel.
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetInt("UserData_money", 0);
    ASSERT_TRUE(store.Flush());
  }
  const auto lines = Play(run);
  const auto taken = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.rfind("ForkliftGoodPositionFix Box2_", 0) == 0;
  });
  ASSERT_NE(taken, lines.end()) << "no box of the middle column taken";
  const auto out = std::find(taken, lines.end(), "Time out: " + run.key);
  ASSERT_NE(out, lines.end());
  EXPECT_NE(std::find(out, lines.end(), "Fail panel: TimeOut"), lines.end());
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.rfind("MissionComplete", 0) == 0; }),
            0);

  // The achievement that counts the challenge's deliveries.
  engine::PreferenceStore store(dir.path() / "preferences.db");
  EXPECT_GE(store.GetFloat("Achievement7_nowValue", 0), 1.0f);
  if (HasFailure())
    for (const auto& l : lines) std::cerr << l << "\n";
}

INSTANTIATE_TEST_SUITE_P(Challenge, ForkliftChallengeRun, ::testing::ValuesIn(Challenges()), Name);

}  // namespace
