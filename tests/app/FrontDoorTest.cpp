// A new player's whole way through the game, one mode a run: from the splash on an empty data folder, through the
// garage and the mode cards into level 1, played to its end, and back to the garage from the result panel (the
// challenge's end is its time-out and the fail panel). The scripts are tests/app/input/frontdoor/<mode>.jsonl,
// written by tools/authoring/make_frontdoor_scripts.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "WorksiteSourceDir.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"

namespace {

using worksite::testing::CountLines;
using worksite::testing::InOrder;
using worksite::testing::PlayLogged;
using worksite::testing::TextsOf;

constexpr int kStartMoney = 2000;
constexpr int kStartGold = 20;
constexpr long long kFrames = 20000;  // more than any script needs: each quits by itself in the garage

struct FrontDoor {
  const char* mode;
  const char* level;  // its key; the career's waves log it with "_Wave<n>" after it
  const char* next;   // the level the result opens; empty for the modes of one level and for the challenge
  int price;          // the mode card's price in gold, 0 when it is open from the start
  bool endsByTimeOut;  // the challenge runs until its areas' clocks run out
};

void PrintTo(const FrontDoor& c, std::ostream* os) { *os << c.mode; }

const FrontDoor kModes[] = {
    {"Mode_ForkliftLevel", "Forklift_Level1", "Forklift_Level2", 0, false},
    {"Mode_ForkliftChallenge", "ForkliftChallenge_Level1", "", 50, true},
    {"Mode_ForkliftCareer", "ForkliftCareer_Level1", "ForkliftCareer_Level2", 80, false},
    {"Mode_StoryLine", "ConstructionCrane_Level1", "ConstructionCrane_Level2", 20, false},
    {"Mode_SmallCar", "SmallCar_Level1", "", 30, false},
    {"Mode_Truck", "Truck_Level1", "Truck_Level2", 40, false},
    {"Mode_Plane", "Plane_Level1", "", 60, false},
};

// The gold the first day holds pays only the cheapest card; no shop sells gold and adverts have no fill, so a
// dearer card's price is what the player would have saved: it is put in the folder before the run.
void GiveGoldFor(const std::filesystem::path& dataDir, int price) {
  if (price <= kStartGold) return;
  engine::PreferenceStore store(dataDir / "preferences.db");
  store.SetInt("UserData_gold", price);
  ASSERT_TRUE(store.Flush());
}

// The coins the run says it paid: each result's ("Result: <level> stars S new N bonus B", the career's
// "Result: <level> money M") and each reward the level paid on the way ("Reward paid: N coins").
int PaidByTheLog(const std::vector<std::string>& lines, const std::string& level) {
  const std::regex result("Result: " + level + " (stars [0-9]+ new [0-9]+ bonus|money) ([0-9]+)");
  const std::regex reward("Reward paid: ([0-9]+) coins");
  int paid = 0;
  for (const auto& line : lines) {
    std::smatch m;
    if (std::regex_match(line, m, result))
      paid += std::stoi(m[2]);
    else if (std::regex_match(line, m, reward))
      paid += std::stoi(m[1]);
  }
  return paid;
}

class FrontDoorRun : public ::testing::TestWithParam<FrontDoor> {
 protected:
  // The run of the mode's script `<mode><suffix>.jsonl` on a new data folder; its log's texts (an error line fails).
  std::vector<std::string> Play(const char* suffix) {
    const FrontDoor& c = GetParam();
    GiveGoldFor(dir.path(), c.price);
    worksite::AppOptions o;
    o.headless = true;
    o.dataDir = dir.path();
    o.frames = kFrames;
    o.inputFile = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/frontdoor" /
                  (std::string(c.mode) + suffix + ".jsonl");
    return TextsOf(PlayLogged(o), true);
  }

  // The lines of the level's end, from its start, in order.
  std::vector<std::string> Ending() const {
    const std::string level = GetParam().level;
    if (GetParam().endsByTimeOut) return {"Time out: " + level, "Fail panel: TimeOut"};
    return {"MissionComplete: " + level, "Result: " + level};
  }

  // What the played level leaves in the data folder: the level done, the next one open, the card paid, and the
  // coins the log says were paid added to the start's.
  void ExpectSaved(const std::vector<std::string>& lines) {
    const FrontDoor& c = GetParam();
    const std::string level = c.level;
    engine::PreferenceStore saved(dir.path() / "preferences.db");
    if (!c.endsByTimeOut) {
      EXPECT_EQ(saved.GetInt(level + "_isCompleted", 0), 1);
    }
    const int paid = PaidByTheLog(lines, level);
    EXPECT_GT(paid, 0);
    EXPECT_EQ(saved.GetInt("UserData_money", -1), kStartMoney + paid);
    if (c.price > 0) {
      EXPECT_EQ(saved.GetInt(std::string(c.mode) + "_isunlock", 0), 1);
      EXPECT_EQ(saved.GetInt("UserData_gold", -1), std::max(c.price, kStartGold) - c.price);
    }
    if (*c.next) {
      EXPECT_EQ(saved.GetInt(std::string(c.next) + "_isunlock", 0), 1);
      // Some results unlock the next level before they log their figures, all of them before the way back.
      EXPECT_TRUE(InOrder(lines, {"MissionComplete: " + level, "Level unlocked: " + std::string(c.next),
                                  "Scene loaded: Garage"}));
    }
    // The mode's own level only: nothing of another mode was started by a stray click.
    EXPECT_EQ(CountLines(lines, "Level start: "), CountLines(lines, "Level start: " + level));
  }

  // How many times the level started (the career's second wave is no new start).
  int Starts(const std::vector<std::string>& lines) const {
    const FrontDoor& c = GetParam();
    return CountLines(lines, "Level start: " + std::string(c.level) +
                                 (std::string(c.mode) == "Mode_ForkliftCareer" ? "_Wave1" : ""));
  }

  engine::testing::TempDir dir;
};

TEST_P(FrontDoorRun, FromTheSplashThroughTheMenusToLevelOneAndBack) {
  const std::vector<std::string> lines = Play("");
  const std::string level = GetParam().level;
  std::vector<std::string> order = {"Started scene Spalsh_QX (headless)", "Scene loaded: Garage",
                                    "Level start: " + level};
  for (const auto& line : Ending()) order.push_back(line);
  order.push_back("Scene loaded: Garage");
  EXPECT_TRUE(InOrder(lines, order));
  EXPECT_EQ(Starts(lines), 1);
  if (!GetParam().endsByTimeOut) {
    EXPECT_EQ(CountLines(lines, "Fail panel: "), 0);
  }
  ExpectSaved(lines);
}

// The level left alone runs out of time; the fail panel's Garage leads back, and the mode's card, open now,
// starts the level again, which the drive then plays to its end.
TEST_P(FrontDoorRun, FailsOnceByTimeOutGoesBackAndPlaysAgain) {
  const std::vector<std::string> lines = Play("_fail");
  const std::string level = GetParam().level;
  std::vector<std::string> order = {"Scene loaded: Garage", "Level start: " + level, "Time out: " + level,
                                    "Fail panel: TimeOut", "Scene loaded: Garage", "Level start: " + level};
  for (const auto& line : Ending()) order.push_back(line);
  order.push_back("Scene loaded: Garage");
  EXPECT_TRUE(InOrder(lines, order));
  EXPECT_EQ(Starts(lines), 2);
  EXPECT_EQ(CountLines(lines, "Mode unlocked: "), GetParam().price > 0 ? 1 : 0) << "paid for once";
  ExpectSaved(lines);
}

INSTANTIATE_TEST_SUITE_P(Modes, FrontDoorRun, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
