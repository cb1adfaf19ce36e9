// A new player's whole way through the game, one mode a run: from the splash on an empty data folder, through the
// garage and the mode cards into level 1, played to its end, and back to the garage from the result panel (the
// challenge's end is its time-out and the fail panel). The scripts are tests/app/input/frontdoor/<mode>.jsonl,
// written by tools/authoring/make_frontdoor_scripts.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "WorksiteSourceDir.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"

namespace {

using worksite::testing::CountLines;
using worksite::testing::InOrder;
using worksite::testing::PlayLogged;
using worksite::testing::TextsOf;

constexpr int kStartMoney = 2000;
constexpr int kStartGold = 80;
constexpr long long kFrames = 40000;  // more than any script needs: each quits by itself in the garage

struct FrontDoor {
  const char* mode;
  const char* level;   // its key; the career's waves log it with "_Wave<n>" after it
  const char* next;    // the level the result opens; empty for the modes of one level and for the challenge
  int price;           // the mode card's price in gold, 0 when it is open from the start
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

std::filesystem::path ScriptOf(const std::string& mode, const std::string& suffix) {
  return std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/frontdoor" / (mode + suffix + ".jsonl");
}

// A headless run of the mode's script `<mode><suffix>.jsonl` on the data folder, empty as a new player's.
worksite::AppOptions FrontDoorRunOf(const FrontDoor& c, const std::string& suffix,
                                    const std::filesystem::path& dataDir) {
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = dataDir;
  o.frames = kFrames;
  o.inputFile = ScriptOf(c.mode, suffix);
  return o;
}

class FrontDoorRun : public ::testing::TestWithParam<FrontDoor> {
 protected:
  // The run of the mode's script `<mode><suffix>.jsonl` on a new data folder; its log's texts (an error line fails).
  std::vector<std::string> Play(const char* suffix) {
    return TextsOf(PlayLogged(FrontDoorRunOf(GetParam(), suffix, dir.path())), true);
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
      EXPECT_EQ(saved.GetInt("UserData_gold", -1), kStartGold - c.price);
    }
    if (*c.next) {
      EXPECT_EQ(saved.GetInt(std::string(c.next) + "_isunlock", 0), 1);
      EXPECT_TRUE(InOrder(lines, {"MissionComplete: " + level, "Result: " + level,
                                  "Level unlocked: " + std::string(c.next), "Scene loaded: Garage"}));
    }
    // The mode's own level only: nothing of another mode was started by a stray click.
    EXPECT_EQ(CountLines(lines, "Level start: "), CountLines(lines, "Level start: " + level));
  }

  // How many times the level started (the career's second wave is no new start).
  int Starts(const std::vector<std::string>& lines) const {
    const FrontDoor& c = GetParam();
    return CountLines(
        lines, "Level start: " + std::string(c.level) + (std::string(c.mode) == "Mode_ForkliftCareer" ? "_Wave1" : ""));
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
                                    "Fail panel: TimeOut",  "Scene loaded: Garage",  "Level start: " + level};
  for (const auto& line : Ending()) order.push_back(line);
  EXPECT_TRUE(InOrder(lines, order));
  EXPECT_EQ(Starts(lines), 2);
  EXPECT_EQ(CountLines(lines, "Mode unlocked: "), GetParam().price > 0 ? 1 : 0) << "paid for once";
  EXPECT_TRUE(InOrder(lines, {"Level start: " + level, "Level start: " + level, "Scene loaded: Garage"}));
  ExpectSaved(lines);
}

INSTANTIATE_TEST_SUITE_P(Modes, FrontDoorRun, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace

namespace {

// ---- the screens a player reaches on those ways ------------------------------------------------------------------

// When a screen is taken: seconds into the run, or seconds before (negative) or after the press of the panel's
// Garage button that leads back from the level (the result's; the challenge's fail panel's), or before the first
// press of the fail panel's Garage in a fail run.
enum class From { Start, WayBack, FailBack };

constexpr int kWidth = 1280, kHeight = 720;  // the headless screen

struct Screen {
  const char* name;
  const char* mode;
  const char* suffix;  // "" for the front-door script, "_fail" for the fail run
  From from;
  double seconds;
};

const Screen kScreens[] = {
    {"splash", "Mode_ForkliftLevel", "", From::Start, 1.0},
    {"prize wheel", "Mode_ForkliftLevel", "", From::Start, 4.0},
    {"garage", "Mode_ForkliftLevel", "", From::Start, 6.67},
    {"mode cards", "Mode_ForkliftLevel", "", From::Start, 8.33},
    {"level list", "Mode_ForkliftLevel", "", From::Start, 10.0},
    {"loading", "Mode_ForkliftLevel", "", From::Start, 11.67},
    {"forklift HUD", "Mode_ForkliftLevel", "", From::Start, 15.67},
    {"forklift result", "Mode_ForkliftLevel", "", From::WayBack, -0.3},
    {"garage after the level", "Mode_ForkliftLevel", "", From::WayBack, 6.5},
    {"level list, level 2 open", "Mode_ForkliftLevel", "", From::WayBack, 10.5},
    {"challenge unlock panel", "Mode_ForkliftChallenge", "", From::Start, 9.83},
    {"challenge HUD", "Mode_ForkliftChallenge", "", From::Start, 15.67},
    {"challenge fail panel", "Mode_ForkliftChallenge", "", From::WayBack, -0.3},
    {"career shift preview", "Mode_ForkliftCareer", "", From::Start, 13.4},
    {"career HUD", "Mode_ForkliftCareer", "", From::Start, 15.67},
    {"career result", "Mode_ForkliftCareer", "", From::WayBack, -0.3},
    {"crane unlock panel", "Mode_StoryLine", "", From::Start, 9.83},
    {"crane HUD", "Mode_StoryLine", "", From::Start, 15.67},
    {"crane result", "Mode_StoryLine", "", From::WayBack, -0.3},
    {"small car HUD", "Mode_SmallCar", "", From::Start, 15.67},
    {"small car result", "Mode_SmallCar", "", From::WayBack, -0.3},
    {"small car fail panel", "Mode_SmallCar", "_fail", From::FailBack, -0.3},
    {"truck HUD", "Mode_Truck", "", From::Start, 15.67},
    {"truck result", "Mode_Truck", "", From::WayBack, -0.3},
    {"mode cards, plane chosen", "Mode_Plane", "", From::Start, 8.5},
    {"plane HUD", "Mode_Plane", "", From::Start, 15.67},
    {"plane result", "Mode_Plane", "", From::WayBack, -0.3},
};

// The times of the script's presses at `pointer`.
std::vector<double> PressesAt(const std::filesystem::path& script, int x, int y) {
  std::vector<double> times;
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const auto e = nlohmann::json::parse(line);
    if (e.contains("pointer") && e["phase"] == "down" && e["pointer"][0] == x && e["pointer"][1] == y)
      times.push_back(e["t"].get<double>());
  }
  return times;
}

long long FrameOf(const Screen& s) {
  const auto script = ScriptOf(s.mode, s.suffix);
  double at = s.seconds;
  if (s.from == From::WayBack) {
    auto presses = PressesAt(script, 860, 140);
    if (presses.empty()) presses = PressesAt(script, 640, 240);
    EXPECT_FALSE(presses.empty()) << s.name;
    at += presses.empty() ? 0 : presses.back();
  } else if (s.from == From::FailBack) {
    const auto presses = PressesAt(script, 640, 240);
    EXPECT_FALSE(presses.empty()) << s.name;
    at += presses.empty() ? 0 : presses.front();
  }
  return std::llround(at * 60);
}

// Pixels of the box (screen pixels, y down from the top, ends included) for which `test` holds.
int Count(const engine::Texture2D& picture, int x0, int y0, int x1, int y1,
          const std::function<bool(const engine::Color&)>& test) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += test(picture.GetPixel(x, kHeight - 1 - y)) ? 1 : 0;
  return n;
}
bool NearWhite(const engine::Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
bool Dark(const engine::Color& c) { return c.r < 0.2f && c.g < 0.2f && c.b < 0.2f; }
bool Green(const engine::Color& c) { return c.g > 0.55f && c.r < 0.4f && c.b < 0.5f; }

// Whether a picture shows something: one in a hundred of its pixels (a sample) away from its first pixel's colour
// (the loading screen is mostly its plain backdrop).
bool ShowsSomething(const engine::Texture2D& p) {
  const engine::Color first = p.GetPixel(0, 0);
  int away = 0, all = 0;
  for (int y = 0; y < kHeight; y += 8)
    for (int x = 0; x < kWidth; x += 8, ++all) {
      const engine::Color c = p.GetPixel(x, y);
      away += std::abs(c.r - first.r) + std::abs(c.g - first.g) + std::abs(c.b - first.b) > 0.1f ? 1 : 0;
    }
  return away * 100 > all;
}

// The mean difference of two pictures' channels, 0 to 1.
float Difference(const engine::Texture2D& a, const engine::Texture2D& b) {
  double sum = 0;
  int n = 0;
  for (int y = 0; y < kHeight; y += 4)
    for (int x = 0; x < kWidth; x += 4, ++n) {
      const engine::Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      sum += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) / 3;
    }
  return n ? static_cast<float>(sum / n) : 0;
}

// What a screen must show where it once went wrong, by its name.
const std::map<std::string, std::function<void(const engine::Texture2D&)>> kLooks = {
    {"prize wheel",
     [](const engine::Texture2D& p) {
       EXPECT_GT(Count(p, 916, 106, 944, 134, NearWhite), 30) << "the close button's cross, clear of the top bar";
     }},
    {"mode cards",
     [](const engine::Texture2D& p) {
       EXPECT_GT(Count(p, 44, 114, 76, 146, NearWhite), 30) << "the back button's arrow, clear of the top bar";
       const engine::Color plane = p.GetPixel(1020, kHeight - 1 - 340);
       EXPECT_TRUE(plane.b > 0.8f && plane.g > 0.65f && plane.r < 0.6f) << "the plane card where the seventh card is, "
                                                                           "clear of the screenshot buttons";
     }},
    {"loading",
     [](const engine::Texture2D& p) {
       EXPECT_GT(Count(p, 585, 407, 603, 425, Dark), 20) << "the loading car's wheel, not a bare block";
     }},
    {"level list, level 2 open",
     [](const engine::Texture2D& p) { EXPECT_GT(Count(p, 375, 215, 405, 235, Green), 400) << "level 2's tile"; }},
    {"crane result",
     [](const engine::Texture2D& p) {
       EXPECT_EQ(Count(p, 400, 265, 540, 380, NearWhite), 0) << "no empty figure rows beside the collection";
       EXPECT_GT(Count(p, 530, 435, 750, 460, Green), 100) << "the new-collection note below the picture";
     }},
    {"career result",
     [](const engine::Texture2D& p) {
       EXPECT_EQ(Count(p, 400, 265, 540, 340, NearWhite), 0) << "no empty star and time rows";
     }},
    {"plane HUD",
     [](const engine::Texture2D& p) {
       EXPECT_GT(Count(p, 1185, 30, 1255, 52, NearWhite), 20) << "the camera button in the corner, off the coins";
     }},
};

// Every screen of the table is taken from its run, shows something, differs from the screen before it, and where
// it once went wrong shows what it should.
TEST(FrontDoorScreens, EveryScreenAPlayerReachesShowsItsOwnPicture) {
  engine::testing::TempDir dir;
  std::map<std::string, std::vector<const Screen*>> runs;
  for (const Screen& s : kScreens) runs[std::string(s.mode) + s.suffix].push_back(&s);
  std::map<const Screen*, std::filesystem::path> files;
  for (const auto& [run, screens] : runs) {
    const FrontDoor* mode = std::find_if(std::begin(kModes), std::end(kModes),
                                         [&](const FrontDoor& c) { return c.mode == std::string(screens[0]->mode); });
    ASSERT_NE(mode, std::end(kModes)) << run;
    const std::filesystem::path data = dir.path() / run;
    std::filesystem::create_directories(data);
    worksite::AppOptions o = FrontDoorRunOf(*mode, screens[0]->suffix, data);
    for (const Screen* s : screens) {
      files[s] = dir.path() / (run + "_" + std::to_string(files.size()) + ".png");
      o.screenshots.push_back({FrameOf(*s), files[s]});
    }
    TextsOf(PlayLogged(o), true);
  }
  std::shared_ptr<engine::Texture2D> before;
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    auto picture = engine::Texture2D::LoadFile(files[&s]);
    ASSERT_TRUE(picture) << files[&s];
    ASSERT_EQ(static_cast<int>(picture->width()), kWidth);
    ASSERT_EQ(static_cast<int>(picture->height()), kHeight);
    EXPECT_TRUE(ShowsSomething(*picture)) << "blank";
    if (before) {
      EXPECT_GT(Difference(*picture, *before), 0.01f) << "the same as the screen before it";
    }
    if (auto look = kLooks.find(s.name); look != kLooks.end()) look->second(*picture);
    before = picture;
  }
}

}  // namespace
