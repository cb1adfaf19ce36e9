// The screenshot test scene played by its input scripts: captures kept and discarded through the preview, the
// gallery paged both ways, the badge count in the preference store, and the fallback to the data folder when the
// pictures folder cannot be used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "WorksiteSourceDir.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/device/LocalDateTime.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"

namespace {

namespace fs = std::filesystem;

// Runs in UTC, so the clock given on the command line names the files.
class ScreenshotRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    oldTz = tz ? tz : "";
    hadTz = tz != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    hadTz ? setenv("TZ", oldTz.c_str(), 1) : unsetenv("TZ");
    tzset();
  }
  worksite::AppOptions Run(const std::string& input, long long frames) {
    worksite::AppOptions o;
    o.headless = true;
    o.dataDir = dir.path();
    o.scene = "ScreenshotTest";
    o.clock = engine::ParseUtcMoment("2026-03-14T09:26:53Z");
    o.frames = frames;
    o.inputFile = fs::path(WORKSITE_SOURCE_DIR) / "tests/app/input" / input;
    return o;
  }
  int StoredCount() {
    engine::PreferenceStore store(dir.path() / "preferences.db");
    return store.GetInt("MobileScreenshotBrowerButton_ElementCount", -1);
  }
  std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  engine::testing::TempDir dir;
  std::string oldTz;
  bool hadTz = false;
};

// The lines of `expected` that the log holds, in the log's order.
std::vector<std::string> Seen(const std::vector<std::string>& log, const std::vector<std::string>& expected) {
  std::vector<std::string> seen;
  for (const auto& line : log)
    if (std::find(expected.begin(), expected.end(), line) != expected.end()) seen.push_back(line);
  return seen;
}

TEST_F(ScreenshotRun, KeepDiscardKeepThenPageTheGalleryBothWays) {
  auto o = Run("screenshots.jsonl", 960);
  o.screenshots = {{750, dir.path() / "gallery.png"}};
  const auto log = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  const std::string folder = dir.path().string() + "/pictures/Screenshots/Worksite City/";
  const std::vector<std::string> expected = {"Screen Size (1280, 720), Target Size (1280, 720)",
                                             "ScreenShot Folder: " + folder,
                                             "Save Screenshot " + folder + "20260314092654.jpg",
                                             "Screenshot kept: 20260314092654.jpg",
                                             "EndShowAnimation",
                                             "Screenshot discarded: 20260314092657.jpg",
                                             "Screenshot kept: 20260314092700.jpg",
                                             "Screenshot gallery: page 1 / 2",
                                             "Screenshot gallery: page 2 / 2",
                                             "Screenshot gallery: page 1 / 2"};
  std::vector<std::string> seen = Seen(log, expected);
  // The discard and the second keep each end their animation too; only the first one is asked for.
  seen.erase(std::remove(seen.begin() + 5, seen.end(), "EndShowAnimation"), seen.end());
  EXPECT_EQ(seen, expected);

  EXPECT_EQ(FilesIn(folder), (std::vector<std::string>{"20260314092654.jpg", "20260314092700.jpg"}));
  for (const char* name : {"20260314092654.jpg", "20260314092700.jpg"}) {
    auto picture = engine::Texture2D::LoadFile(folder + name);
    EXPECT_EQ(picture->PixelWidth(), 1280) << name;
    EXPECT_EQ(picture->PixelHeight(), 720) << name;
  }
  EXPECT_EQ(StoredCount(), 0) << "opening the gallery clears the count";

  // The page shown at frame 750 is the older, full-screen capture: the demo's camera button is in it (the camera
  // capture has only the sky there), the logo in its lower right, and the label at the top reads 2 / 2.
  auto shot = engine::Texture2D::LoadFile(dir.path() / "gallery.png");
  const engine::Color cameraButton = shot->GetPixel(1093, 529);
  EXPECT_LT(cameraButton.r, 0.3f);
  EXPECT_GT(cameraButton.b, cameraButton.r + 0.15f);
  const engine::Color logo = shot->GetPixel(1080, 80);
  EXPECT_GT(logo.r, 0.7f);
  EXPECT_LT(logo.b, 0.3f);
  bool labelDrawn = false;
  for (int x = 600; x < 680; ++x)
    for (int y = 676; y < 704; ++y) labelDrawn = labelDrawn || shot->GetPixel(x, y).g > 0.9f;
  EXPECT_TRUE(labelDrawn);
}

TEST_F(ScreenshotRun, KeptCapturesCountUntilTheGalleryOpens) {
  worksite::testing::PlayLogged(Run("screenshots.jsonl", 590));
  EXPECT_EQ(StoredCount(), 2);
}

TEST_F(ScreenshotRun, TheGaragesButtonsCaptureAndOpenTheGallery) {
  auto o = Run("garage_screenshot.jsonl", 300);
  o.scene = "Garage";
  {  // the free spin used: the garage opens no lottery wheel at the start
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetInt("UsedNormalLottery_Day", 0);
    ASSERT_TRUE(store.Flush());
  }
  o.screenshots = {{150, dir.path() / "badge.png"}};
  const auto log = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  const std::string folder = dir.path().string() + "/pictures/Screenshots/Worksite City/";
  const std::vector<std::string> expected = {"Save Screenshot " + folder + "20260314092653.jpg",
                                             "Screenshot kept: 20260314092653.jpg", "EndShowAnimation",
                                             "Screenshot gallery: page 1 / 1"};
  EXPECT_EQ(Seen(log, expected), expected);
  EXPECT_EQ(StoredCount(), 0);
  // Before the gallery opened the badge stood on the gallery button, red with its count.
  auto shot = engine::Texture2D::LoadFile(dir.path() / "badge.png");
  const engine::Color badge = shot->GetPixel(1246, 514);
  EXPECT_GT(badge.r, 0.7f);
  EXPECT_LT(badge.g, 0.35f);
}

TEST_F(ScreenshotRun, AnUnusablePicturesFolderFallsBackToTheDataFolderAndClearsOnlyCaptures) {
  std::ofstream(dir.path() / "pictures") << "not a folder";
  std::ofstream(dir.path() / "notes.txt") << "keep me";
  const auto log = worksite::testing::TextsOf(worksite::testing::PlayLogged(Run("screenshots_fallback.jsonl", 300)));
  const std::string data = dir.path().string();
  const std::vector<std::string> expected = {
      "ScreenShot --> Save Folder:" + data + "/pictures/Screenshots/Worksite City/ Access Denied! --> Use Self "
      "persistentDataPath Folder:" + data,
      "Save Screenshot " + data + "/20260314092654.jpg"};
  EXPECT_EQ(Seen(log, expected), expected);
  EXPECT_FALSE(fs::exists(dir.path() / "20260314092654.jpg")) << "cleared";
  EXPECT_TRUE(fs::exists(dir.path() / "notes.txt"));
  EXPECT_TRUE(fs::exists(dir.path() / "preferences.db"));
}

}  // namespace

namespace {

// Pixels of a region (x0..x1, y0..y1 from the bottom) that the test calls of one colour.
int CountWhere(const engine::Texture2D& shot, int x0, int x1, int y0, int y1,
               const std::function<bool(const engine::Color&)>& is) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += is(shot.GetPixel(x, y)) ? 1 : 0;
  return n;
}

TEST(UtilitiesRun, TheSceneLaysOutRingsAndGridAndItsHelpersReportOnce) {
  engine::testing::TempDir dir;
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = dir.path();
  o.scene = "UtilitiesTest";
  o.frames = 240;
  o.screenshots = {{200, dir.path() / "utilities.png"}};
  const auto log = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  for (const char* once : {"xdcfds", "hhhhhh", "CaptureHide -> Init :Screenshot"})
    EXPECT_EQ(std::count(log.begin(), log.end(), once), 1) << once;
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.rfind("CaptureHide Start :", 0) == 0; }),
            1);
  auto shot = engine::Texture2D::LoadFile(dir.path() / "utilities.png");
  // The orange cones on their rings at the left, the crates of the grid in the middle.
  const int cones = CountWhere(*shot, 320, 520, 380, 500, [](const engine::Color& c) {
    return c.r > 0.8f && c.g > 0.3f && c.g < 0.65f && c.b < 0.25f;
  });
  const int crates = CountWhere(*shot, 590, 830, 360, 490, [](const engine::Color& c) {
    return c.r > 0.55f && c.g > 0.4f && c.g < 0.7f && c.b > 0.2f && c.b < 0.45f && c.r > c.g;
  });
  EXPECT_GT(cones, 2500) << "thirteen cones spread on their rings, not stacked";
  EXPECT_GT(crates, 12000) << "twenty-seven crates side by side";
}

}  // namespace
