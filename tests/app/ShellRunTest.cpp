// The start-up and exit runs of the built game: a first start through the splash into the garage, a second start
// that shows the splash interstitial (adverts filled by a copy of the assets), and a start that backs out through
// the interstitial and the exit dialog. Each is checked by its log, its saved counters and its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "GameRunSupport.h"
#include "WorksiteSourceDir.h"

namespace {

namespace fs = std::filesystem;
using worksite::testing::CountLines;
using worksite::testing::InOrder;
const fs::path kSource(WORKSITE_SOURCE_DIR);

struct RunResult {
  int exitCode;
  std::string lastLine;
  std::vector<std::string> log;
};

RunResult Play(const worksite::AppOptions& o) {
  engine::LogCapture capture(true);
  ::testing::internal::CaptureStdout();
  RunResult run;
  run.exitCode = worksite::RunGame(o);
  std::istringstream out(::testing::internal::GetCapturedStdout());
  for (std::string line; std::getline(out, line);)
    if (!line.empty()) run.lastLine = line;
  for (const auto& e : capture.Entries()) run.log.push_back(e.text);
  return run;
}

worksite::AppOptions Options(const fs::path& data, long long frames) {
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = data;
  o.frames = frames;
  o.logFile = data / "log.txt";
  return o;
}

// The share of a picture's pixels in a screen rectangle (pixels from the bottom left) that pass `test`.
float Share(const fs::path& file, int x0, int y0, int x1, int y1, const std::function<bool(engine::Color)>& test) {
  auto picture = engine::Texture2D::LoadFile(file);
  int hits = 0, all = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2, ++all) hits += test(picture->GetPixel(x, y));
  return all ? static_cast<float>(hits) / all : 0.0f;
}

bool Yellow(engine::Color c) { return c.r > 0.7f && c.g > 0.55f && c.b < 0.35f; }

class ShellRun : public ::testing::Test {
 protected:
  void SetUp() override { worksite::testing::CopyAssetsWithAdverts(kSource / "assets", filled.path()); }
  static int Pref(const fs::path& data, const std::string& key) {
    engine::PreferenceStore store(data / "preferences.db");
    return store.GetInt(key, 0);
  }
  engine::testing::TempDir data, fresh, filled;
};

TEST_F(ShellRun, FirstStartThenAnInterstitialStartThenBackAndQuit) {
  // 1. First start: the logos, the preload, straight into the garage without an advert.
  worksite::AppOptions first = Options(data.path(), 420);
  first.screenshots = {{60, data.path() / "logo.png"}};
  const RunResult one = Play(first);
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_TRUE(InOrder(one.log, {"Started scene Spalsh_QX (headless)", "Splash logos: 2", "Splash preload: CraneCity",
                                "Splash load: Garage", "diable showSplashLoadingAd while directly enter Garage",
                                "Splash activate: Garage"}));
  EXPECT_EQ(CountLines(one.log, "Splash activate: "), 1);
  EXPECT_EQ(CountLines(one.log, "ShowInterstitialAds : "), 0);
  EXPECT_NE(one.lastLine.find("active scene Garage"), std::string::npos) << one.lastLine;
  EXPECT_EQ(Pref(data.path(), "hasStartUpBefore"), 1);
  EXPECT_EQ(Pref(data.path(), "splashscreen display times {0}"), 1);
  // The studio mark's yellow roundel in the middle.
  EXPECT_GT(Share(data.path() / "logo.png", 520, 300, 760, 520, Yellow), 0.5f);

  // 2. Again, with adverts filled: the splash shows the interstitial, with no wait for the more-games list.
  worksite::AppOptions second = Options(data.path(), 900);
  second.assetsDir = filled.path();
  second.screenshots = {{660, data.path() / "ad.png"}};
  const RunResult two = Play(second);
  EXPECT_EQ(two.exitCode, 0);
  EXPECT_EQ(CountLines(two.log, "diable "), 0);
  EXPECT_TRUE(InOrder(two.log, {"Splash activate: Garage",
                                "ShowInterstitialAds : True --> ad type :InterstitialAd, interstital Ad State: True",
                                "Local ad network: interstitial shown"}));
  const auto request = std::find_if(two.log.begin(), two.log.end(),
                                    [](const std::string& l) { return l.rfind("ShowInterstitialAds : ", 0) == 0; });
  ASSERT_NE(request, two.log.end());
  EXPECT_LT(std::stof(request->substr(request->rfind(' ') + 1)), 5.0f) << *request;
  EXPECT_NE(two.lastLine.find("active scene Garage"), std::string::npos) << two.lastLine;
  EXPECT_EQ(Pref(data.path(), "splashscreen display times {0}"), 2);
  EXPECT_EQ(Pref(data.path(), "splashscreen_interstitial popup times {0}"), 1);
  // The first creative's sky fills most of the advert's picture.
  EXPECT_GT(Share(data.path() / "ad.png", 300, 400, 980, 560,
                  [](engine::Color c) { return c.b > 0.7f && c.r < 0.7f; }), 0.7f);

  // 3. A fresh start backing out: interstitial, its close, the exit dialog, Quit.
  worksite::AppOptions third = Options(fresh.path(), 1200);
  third.assetsDir = filled.path();
  third.inputFile = kSource / "tests/app/input/exit.jsonl";
  third.screenshots = {{600, fresh.path() / "exit.png"}};
  const RunResult three = Play(third);
  EXPECT_EQ(three.exitCode, 0);
  EXPECT_TRUE(InOrder(three.log, {"ShowInterstitialAds : True --> ad type :InterstitialAd",
                                  "Local ad network: interstitial closed", "Quit Game",
                                  "Application quit Sleep Time Out -2"}));
  const auto frames = std::stoll(three.lastLine.substr(three.lastLine.find(' ') + 1));
  EXPECT_LT(frames, 1200) << three.lastLine;
  EXPECT_EQ(Pref(fresh.path(), "exit page display times {0}"), 1);
  EXPECT_EQ(Pref(fresh.path(), "exit page exit tap times {0}"), 1);
  // The dialog's panel and its yellow Quit button.
  EXPECT_GT(Share(fresh.path() / "exit.png", 600, 350, 680, 370,
                  [](engine::Color c) { return c.b > 0.18f && c.b < 0.32f && c.r < 0.25f; }), 0.8f);
  EXPECT_GT(Share(fresh.path() / "exit.png", 400, 280, 600, 290, Yellow), 0.3f);
}

// The advert test scene, adverts filled: its Interstitial button shows one, closed after the countdown; its Reward
// video button plays a video to its reward, which the panel's console reports.
TEST_F(ShellRun, AdvertTestSceneShowsAnInterstitialAndPaysARewardedVideo) {
  worksite::AppOptions o = Options(data.path(), 720);
  o.assetsDir = filled.path();
  o.scene = "AdsTest";
  o.inputFile = kSource / "tests/app/input/ads_test.jsonl";
  o.screenshots = {{200, data.path() / "countdown.png"}, {700, data.path() / "console.png"}};
  const RunResult run = Play(o);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(InOrder(run.log, {"Local ad network: interstitial shown", "Local ad network: interstitial closed",
                                "Local ad network: rewardedvideo shown", "Local ad network: rewardedvideo rewarded",
                                "Local ad network: rewardedvideo closed"}));
  // The countdown's yellow text top right, then the console's first line top left of its box.
  EXPECT_GT(Share(data.path() / "countdown.png", 1090, 670, 1210, 690, Yellow), 0.05f);
  EXPECT_GT(Share(data.path() / "console.png", 590, 575, 820, 595,
                  [](engine::Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }), 0.05f);
}

// The advert test scene's banner options: the position menu opens on a click and its entry "BOTTOM" is chosen; the
// request loads again with it.
TEST_F(ShellRun, AdvertTestSceneBannerMenuChoosesAnEntry) {
  worksite::AppOptions o = Options(data.path(), 200);
  o.scene = "AdsTest";
  o.inputFile = kSource / "tests/app/input/ads_banner_menu.jsonl";
  o.screenshots = {{110, data.path() / "menu.png"}};
  const RunResult run = Play(o);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(CountLines(run.log, "LoadBannerAd : True --> Hide : False --> Time :2."), 1);
  // The open menu's lit entries above the position field.
  EXPECT_GT(Share(data.path() / "menu.png", 310, 150, 530, 205, Yellow), 0.3f);
}

// The SDK test scene: Freeze time stops the clock (its label reads 0), Quit ends the run.
TEST_F(ShellRun, SdkTestSceneFreezesTimeAndQuits) {
  worksite::AppOptions o = Options(data.path(), 600);
  o.scene = "SDKDemo";
  o.inputFile = kSource / "tests/app/input/sdk_demo.jsonl";
  o.screenshots = {{120, data.path() / "frozen.png"}};
  const RunResult run = Play(o);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(InOrder(run.log, {"SDKDemoScene -> Start ", "Quit Game"}));
  EXPECT_NE(run.lastLine.find("1.10 s of game time"), std::string::npos) << run.lastLine;
  EXPECT_GT(Share(data.path() / "frozen.png", 1165, 670, 1195, 690,
                  [](engine::Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }), 0.05f);
}

}  // namespace
