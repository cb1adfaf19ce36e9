// The road levels played headless from their input scripts, as a player runs them: the small car parks in its bay,
// the bus takes its passengers up the avenue and lets them off at the terminal, the truck carries the small car to
// the yard on its carrier and leaves the carrier in the bay. Each run ends with the level record completed in the
// saved preferences and no error line; the small car's bay is seen on the road as it drives up.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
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

class RoadRun : public ::testing::Test {
 protected:
  // The mode and level the player chose in the menus, as the menus save them.
  void Choose(const std::string& mode, int level) {
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetString("UserData_nowMode", mode);
    store.SetInt(mode + "_nowlevel", level);
    ASSERT_TRUE(store.Flush());
  }
  // One run of "ingame" from a script of tests/app/input; the log of that run.
  std::vector<engine::LogEntry> Play(const std::string& script, long long frames, long long shotFrame = -1) {
    worksite::AppOptions o = worksite::testing::IngameRun(dir.path(), frames);
    o.inputFile = std::string(WORKSITE_SOURCE_DIR) + "/tests/app/input/" + script;
    if (shotFrame >= 0) o.screenshots = {{shotFrame, dir.path() / "shot.png"}};
    return worksite::testing::PlayLogged(o);
  }
  static int Count(const std::vector<engine::LogEntry>& log, const std::string& line) {
    int n = 0;
    for (const auto& e : log) n += e.text == line;
    return n;
  }
  // Where a line first stands in the log; the log's size when it is missing.
  static size_t First(const std::vector<engine::LogEntry>& log, const std::string& line) {
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].text.rfind(line, 0) == 0) return i;
    return log.size();
  }
  static std::string Errors(const std::vector<engine::LogEntry>& log) {
    std::ostringstream out;
    for (const auto& e : log)
      if (e.level == engine::LogLevel::Error) out << e.text << "\n";
    return out.str();
  }
  int Saved(const std::string& key) {
    engine::PreferenceStore store(dir.path() / "preferences.db");
    return store.GetInt(key, 0);
  }
  engine::testing::TempDir dir;
};

TEST_F(RoadRun, TheSmallCarParksInItsBay) {
  Choose("Mode_SmallCar", 1);
  auto log = Play("SmallCarPark.jsonl", 25 * 60, 150);  // parked and won after about 12 s
  EXPECT_EQ(Errors(log), "");
  EXPECT_EQ(Count(log, "MissionComplete: SmallCar_Level1"), 1);
  EXPECT_EQ(Count(log, "HUD OpenWin: SmallCarModeInGameUI"), 1) << "its result shows the win panel";
  EXPECT_EQ(Saved("SmallCar_Level1_isCompleted"), 1);
  // On the way, the bay's cyan marking shows on the road ahead: it lies above the road, not under it.
  std::ifstream in(dir.path() / "shot.png", std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::PixelImage shot;
  std::string error;
  ASSERT_TRUE(engine::ImageCodec::Decode(bytes, shot, error)) << error;
  int cyan = 0;
  for (const auto& p : shot.pixels) cyan += p.b > 150 && p.g > 150 && p.r < 120;
  EXPECT_GT(cyan, 20);
}

TEST_F(RoadRun, TheBusTakesItsPassengersToTheTerminal) {
  Choose("Mode_Truck", 2);
  auto log = Play("BusRoute.jsonl", 55 * 60);  // done at the terminal after about 50 s
  EXPECT_EQ(Errors(log), "");
  EXPECT_EQ(Count(log, "MissionComplete: Truck_Level2"), 1);
  EXPECT_EQ(Count(log, "HUD OpenWin: TruckModeInGameUI"), 1);
  EXPECT_EQ(Saved("Truck_Level2_isCompleted"), 1);
}

TEST_F(RoadRun, TheTruckCarriesTheSmallCarToTheYard) {
  Choose("Mode_Truck", 1);
  auto log = Play("TruckLevel1.jsonl", 60 * 60);  // won in the bay after about 35 s
  EXPECT_EQ(Errors(log), "");
  const size_t start = First(log, "Level start: Truck_Level1");
  const size_t complete = First(log, "MissionComplete: Truck_Level1");
  const size_t result = First(log, "Result: Truck_Level1 stars ");
  EXPECT_LT(start, complete);
  EXPECT_LT(complete, result);
  EXPECT_LT(result, log.size());
  EXPECT_LT(First(log, "HUD OpenWin: TruckModeInGameUI"), log.size());
  EXPECT_EQ(Count(log, "MissionComplete: Truck_Level1"), 1);
  EXPECT_EQ(First(log, "Crashed: "), log.size());
  EXPECT_EQ(Saved("Truck_Level1_isCompleted"), 1);
}

}  // namespace
