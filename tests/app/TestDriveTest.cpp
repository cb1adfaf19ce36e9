// The "TestDrive" scene played headless from an input script: the first press of the switch button hands control to
// SmallCar1, which drives up to its record's top speed; the second hands it to Truck1, which beeps while it reverses.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

class TestDrive : public ::testing::Test {
 protected:
  TestDrive() {
    o.headless = true;
    o.dataDir = dir.path();
    o.scene = "TestDrive";
    o.frames = 1100;
    o.inputFile = dir.path() / "drive.jsonl";
    o.screenshots = {{540, dir.path() / "drive.png"}};
    std::ofstream(o.inputFile) << "{\"t\":0.5,\"pointer\":[100,670],\"phase\":\"down\"}\n"
                                  "{\"t\":0.55,\"pointer\":[100,670],\"phase\":\"up\"}\n"
                                  "{\"t\":1,\"key\":\"up\",\"down\":true}\n"
                                  "{\"t\":9.5,\"key\":\"up\",\"down\":false}\n"
                                  "{\"t\":10,\"pointer\":[100,670],\"phase\":\"down\"}\n"
                                  "{\"t\":10.05,\"pointer\":[100,670],\"phase\":\"up\"}\n"
                                  "{\"t\":11,\"key\":\"down\",\"down\":true}\n"
                                  "{\"t\":16,\"key\":\"down\",\"down\":false}\n";
  }
  engine::PixelImage Shot(const std::string& file) {
    std::ifstream in(dir.path() / file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::PixelImage shot;
    std::string error;
    EXPECT_TRUE(engine::ImageCodec::Decode(bytes, shot, error)) << error;
    return shot;
  }
  // Samples of the middle of the picture, where the follow camera shows the car from behind, that pass `test`.
  template <class Test>
  static int MiddleSamples(const engine::PixelImage& shot, Test test) {
    int n = 0;
    for (int y = 340; y < 380; y += 5)
      for (int x = 600; x < 680; x += 10) n += test(shot.pixels[static_cast<size_t>(y * shot.width + x)]);
    return n;
  }

  engine::testing::TempDir dir;
  engine::LogCapture log{true};
  worksite::AppOptions o;
};

TEST_F(TestDrive, TheCarReachesItsTopSpeedAndTheTruckBeepsWhileReversing) {
  ASSERT_EQ(worksite::RunGame(o), 0);
  EXPECT_TRUE(log.Contains("Started scene TestDrive (headless)"));
  EXPECT_FALSE(log.Contains("没有这个名字的摄像头."));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

  std::vector<float> car;
  int beepAt = -1, stopAt = -1, index = 0;
  const std::regex speed(R"(Car speed: ([0-9.]+) km/h)");
  for (const auto& e : log.Entries()) {
    std::smatch m;
    if (e.context == "SmallCar1" && std::regex_search(e.text, m, speed)) car.push_back(std::stof(m[1]));
    if (e.context == "Truck1" && e.text == "PlayBackSound" && beepAt < 0) beepAt = index;
    if (e.context == "Truck1" && e.text == "StopPlayBackSound") stopAt = index;
    ++index;
  }
  ASSERT_GE(car.size(), 9u);
  // Levelling off at the record's 30 km/h (upgrade level 0) while "up" is held, 1 s to 9.5 s.
  for (size_t s = 5; s <= 8; ++s) EXPECT_NEAR(car[s], 30, 1.0f) << "second " << s + 1;
  EXPECT_GE(beepAt, 0);
  EXPECT_GT(stopAt, beepAt);

  engine::PixelImage shot = Shot("drive.png");
  ASSERT_EQ(shot.width, 1280);
  // The middle of the picture is the light body of the car seen from behind, not the dark road.
  const int light = MiddleSamples(shot, [](const engine::Color32& p) { return (p.r + p.g + p.b) / 3 > 170; });
  EXPECT_GT(light, 50) << "of 64 samples";
}

// A car painted in the garage is seen in that paint.
TEST_F(TestDrive, TheCarIsDrawnInThePaintItsRecordHolds) {
  {
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetString("SmallCar1_nowpaint", "SmallCar1_Paint2");
    ASSERT_TRUE(store.Flush());
  }
  o.inputFile.clear();
  o.frames = 300;
  o.screenshots = {{240, dir.path() / "paint.png"}};
  ASSERT_EQ(worksite::RunGame(o), 0);
  // Before the player drives, the car stands left of the road's middle: a large red shape, nothing else is red.
  const engine::PixelImage shot = Shot("paint.png");
  int red = 0;
  for (const auto& p : shot.pixels) red += p.r > 150 && p.r > 3 * p.g && p.r > 3 * p.b;
  EXPECT_GT(red, 10000) << "pixels";
}

}  // namespace
