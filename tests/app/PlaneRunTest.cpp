// The plane level played headless from its input scripts: take-off along the airstrip, the rings of the circuit over
// the city (with the small rings between them), the approach back to the strip with the gear lowered on it, the
// touchdown and the roll onto the stand, the result and the achievements counted; and landings that crash.
// PlaneRun.jsonl is the closed-loop pilot's flight of PlaneDriveTest written down (PLANE_RECORD there), replayed
// frame for frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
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

class PlaneRun : public ::testing::Test {
 protected:
  PlaneRun() {
    o.headless = true;
    o.dataDir = dir.path();
    o.scene = "ingame";
    o.frames = 7800;
    o.seed = 1;  // the rings where the pilot who made the script met them
    o.inputFile = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/PlaneRun.jsonl";
    o.screenshots = {{480, dir.path() / "air.png"}, {700, dir.path() / "ring.png"}, {900, dir.path() / "after.png"}};
    // The player chose the plane mode in the menus: the player's record as the mode selection saves it.
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetString("UserData_nowMode", "Mode_Plane");
    EXPECT_TRUE(store.Flush());
  }
  int Count(const std::string& prefix) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
  }
  // Where the first line starting with `prefix` stands, or -1.
  int First(const std::string& prefix) const {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  }
  engine::PixelImage Decode(const char* file) const { return worksite::testing::DecodeScreenshot(dir.path() / file); }
  engine::testing::TempDir dir;
  worksite::AppOptions o;
  std::vector<std::string> lines;
};

TEST_F(PlaneRun, TakesOffFliesTheRingsLandsRollsOntoTheStandAndCountsTheAchievements) {
  {
    engine::LogCapture log(true);
    ASSERT_EQ(worksite::RunGame(o), 0);
    for (const auto& e : log.Entries()) lines.push_back(e.text);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
  const int started = First("Flight model started: Plane1"), raised = First("Landing gear Raised at ");
  const int ring = First("EnterTarget:Plane1"), lowered = First("Landing gear Lowered at ");
  const int complete = First("MissionComplete: Plane_Level1"), store = First(" StoreValue_InGame()");
  const int result = First("Result: Plane_Level1");
  EXPECT_GT(First("HUD OpenWin: PlaneModeInGameUI"), complete);
  ASSERT_GE(started, 0);
  EXPECT_LT(started, raised);
  EXPECT_LT(ring, raised) << "rings on the climb";
  EXPECT_LT(raised, lowered);
  EXPECT_LT(lowered, complete);
  EXPECT_LT(complete, store);
  EXPECT_LT(store, result);
  const int rings = Count("EnterTarget:"), stars = Count("SmallPointEnterMessage:");
  EXPECT_GE(rings, 2);
  EXPECT_GE(stars, 1);
  EXPECT_EQ(Count("EnterTarget:Plane1"), rings);
  EXPECT_EQ(Count("Crashed: "), 0);
  EXPECT_EQ(Count("Hard landing: "), 0);

  engine::PreferenceStore prefs(dir.path() / "preferences.db");
  EXPECT_EQ(prefs.GetInt("Plane_Level1_isCompleted", 0), 1);
  EXPECT_EQ(prefs.GetFloat("Achievement4_nowValue", -1), static_cast<float>(rings));
  EXPECT_EQ(prefs.GetFloat("Achievement3_nowValue", -1), static_cast<float>(stars));

  const engine::PixelImage shot = Decode("air.png");
  ASSERT_GT(shot.width, 0);
  // The plane's red wings across the middle of the picture, seen from behind.
  int red = 0;
  for (int y = 330; y < 400; y += 2)
    for (int x = 480; x < 800; x += 8) {
      const auto& p = shot.pixels[static_cast<size_t>(y * shot.width + x)];
      red += p.r > 150 && p.g < 80 && p.b < 80;
    }
  EXPECT_GT(red, 20);

  // The green "CHECKPOINT!" banner at the top shows just after the first ring and is gone a few seconds later.
  auto banner = [&](const char* file) {
    const engine::PixelImage image = Decode(file);
    int green = 0;
    for (int y = 80; y < 160; ++y)  // from the top; the picture's rows run bottom first
      for (int x = 300; x < 980; ++x) {
        const auto& p = image.pixels[static_cast<size_t>((image.height - 1 - y) * image.width + x)];
        green += p.g > 200 && p.r < 140 && p.b < 160;
      }
    return green;
  };
  EXPECT_GT(banner("ring.png"), 200);
  EXPECT_EQ(banner("after.png"), 0);
  if (HasFailure())  // what the flight said shows where the replay left the pilot's line
    for (const auto& l : lines) std::cerr << l << "\n";
}

// Throttle cut at the top of the climb (the plane stalls and drops in) and a dive at full power: each lands too
// steep or too fast, and the plane crashes with the crash's fail panel instead of reaching the stand.
TEST_F(PlaneRun, ALandingTooSteepOrTooFastCrashes) {
  for (const char* script : {"PlaneStall.jsonl", "PlaneDive.jsonl"}) {
    SCOPED_TRACE(script);
    o.inputFile = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input" / script;
    o.frames = 3000;
    o.screenshots.clear();
    engine::LogCapture log(true);
    ASSERT_EQ(worksite::RunGame(o), 0);
    lines.clear();
    for (const auto& e : log.Entries()) lines.push_back(e.text);
    const int hard = First("Hard landing: Plane1 at "), crashed = First("Crashed: Plane_Level1");
    ASSERT_GE(hard, 0);
    EXPECT_LT(hard, crashed);
    EXPECT_LT(crashed, First("Fail panel: Crashed"));
    EXPECT_EQ(Count("MissionComplete: "), 0);
  }
}

// The small car's level with its ring run beside the parking branch: the parking still wins, and traffic drives the
// lanes around the car meanwhile.
TEST(SmallCarRun, StillParksWhileTrafficDrivesTheLanes) {
  engine::testing::TempDir dir;
  {
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetString("UserData_nowMode", "Mode_SmallCar");
    ASSERT_TRUE(store.Flush());
  }
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = dir.path();
  o.scene = "ingame";
  o.frames = 25 * 60;
  o.inputFile = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/SmallCarPark.jsonl";
  engine::LogCapture log(true);
  ASSERT_EQ(worksite::RunGame(o), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  int complete = 0;
  std::map<int, int> positions;  // car number -> positions logged
  const std::regex line(R"(Traffic car (\d+) (?:created )?at \(([-0-9.]+), ([-0-9.]+), ([-0-9.]+)\))");
  for (const auto& e : log.Entries()) {
    complete += e.text == "MissionComplete: SmallCar_Level1";
    std::smatch m;
    if (!std::regex_match(e.text, m, line)) continue;
    ++positions[std::stoi(m[1])];
    const float x = std::stof(m[2]), z = std::stof(m[4]);
    // On a lane: 3 m beside the middle of a street, along or across.
    auto onLane = [](float v) {
      for (float street : {-80.0f, 0.0f, 80.0f})
        if (std::fabs(std::fabs(v - street) - 3) < 0.05f) return true;
      return false;
    };
    EXPECT_TRUE(onLane(x) || onLane(z)) << e.text;
  }
  EXPECT_EQ(complete, 1);
  int busy = 0;
  for (auto [car, n] : positions) busy += n >= 3;
  EXPECT_GE(busy, 3) << "cars with three or more positions";
}

}  // namespace
