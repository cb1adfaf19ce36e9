// Runs of the built game that report analytics and ask for a rating: a level won with no prompt due, a level won
// when the prompt is due (the question, the star face, the store page), each checked by its log, the analytics
// file, the saved keys and its pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRunSupport.h"
#include "WorksiteSourceDir.h"
#include "engine/core/Strings.h"
#include "engine/device/LocalDateTime.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace worksite::testing;
const fs::path kSource(WORKSITE_SOURCE_DIR);

std::vector<nlohmann::json> AnalyticsLines(const fs::path& data) {
  std::ifstream in(data / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<std::string> EventNames(const fs::path& data) {
  std::vector<std::string> names;
  for (const auto& line : AnalyticsLines(data)) names.push_back(line["event"]);
  return names;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The share of a screenshot's pixels in a rectangle (pixels from the bottom left) that pass `test`.
template <class Test>
float Share(const fs::path& file, int x0, int y0, int x1, int y1, Test test) {
  const engine::PixelImage image = DecodeScreenshot(file);
  int hits = 0, all = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2, ++all) {
      const auto& c = image.pixels[static_cast<size_t>(y) * image.width + x];
      hits += test(c.r, c.g, c.b);
    }
  return all ? static_cast<float>(hits) / all : 0.0f;
}

class AnalyticsRun : public ::testing::Test {
 protected:
  void SetUp() override { setenv("TZ", "UTC", 1); }
  engine::testing::TempDir data;
};

// A fresh start wins its level with no prompt due: the result's buttons come at once; the backend switches
// collection on once, and nothing is reported. Timed out instead, the level reports nothing either.
TEST_F(AnalyticsRun, AWonLevelWithNoPromptDueReportsNothing) {
  worksite::AppOptions o = IngameRun(data.path(), 2400);
  o.inputFile = kSource / "tests/app/input/rating.jsonl";
  const auto log = TextsOf(PlayLogged(o));
  EXPECT_TRUE(InOrder(log, {" Already have target ID : Forklift_Level1",
                            "ShowRateMeDialogWithCheck : False canShowDialgoNow : False", "OnRatemeDialogClose : "}));
  EXPECT_EQ(CountLines(log, "Enabling data collection."), 1);
  ASSERT_TRUE(fs::exists(data.path() / "analytics.jsonl"));
  EXPECT_EQ(fs::file_size(data.path() / "analytics.jsonl"), 0u);

  engine::testing::TempDir timedOut;
  worksite::AppOptions t = IngameRun(timedOut.path(), 2200);
  t.fixedDt = 0.05f;
  const auto failLog = TextsOf(PlayLogged(t));
  EXPECT_EQ(CountLines(failLog, "Fail panel: TimeOut"), 1);
  EXPECT_EQ(CountLines(failLog, "Enabling data collection."), 1);
  ASSERT_TRUE(fs::exists(timedOut.path() / "analytics.jsonl"));
  EXPECT_EQ(fs::file_size(timedOut.path() / "analytics.jsonl"), 0u);
}

// Two levels counted before, the third win makes the prompt due: the question, Yes, the star face, a star opens the
// store page and switches the prompt off for good. A second run shows no box.
TEST_F(AnalyticsRun, ADuePromptAsksThenOpensTheStorePage) {
  {
    engine::PreferenceStore store(data.path() / "preferences.db");
    store.SetString("Rateme_nowLevel", "Forklift_Level2,Forklift_Level3");
    store.SetInt("IsInterstitialOpen", 0);
    ASSERT_TRUE(store.Flush());
  }
  worksite::AppOptions o = IngameRun(data.path(), 3300);
  o.inputFile = kSource / "tests/app/input/rating.jsonl";
  o.screenshots = {{2640, data.path() / "q.png"}, {2820, data.path() / "s.png"}};
  const auto log = TextsOf(PlayLogged(o));
  EXPECT_TRUE(InOrder(
      log, {"Rest Reteme Count Limit : 0",
            "now Ids (Forklift_Level2,Forklift_Level3,Forklift_Level1 ) --> Old ids (  ) + current Limit : 0 --> "
            "Limit In :2",
            "ShowRateMeDialogWithCheck : False canShowDialgoNow : True", "Message box: Are you enjoying Worksite City ?",
            "Message box: Show your love by giving Worksite City 5 stars! Or tell us what do you think.",
            "OpenURL: https://play.google.com/store/apps/details?id=city.worksite.game", "OnRatemeDialogClose : "}))
      << ::testing::PrintToString(log);
  EXPECT_EQ(EventNames(data.path()), (std::vector<std::string>{"rating_display_times_1", "rating_ok_tap_times_1"}));
  for (const auto& line : AnalyticsLines(data.path())) {
    EXPECT_EQ(line["user_id"], engine::Strings::Trim(ReadText(data.path() / "device-id")));
    EXPECT_EQ(line["user_properties"], nlohmann::json({{"sign_up_method", "Google"}}));
  }
  {
    engine::PreferenceStore store(data.path() / "preferences.db");
    const std::string levels = "Forklift_Level2,Forklift_Level3,Forklift_Level1";
    EXPECT_EQ(store.GetString("Rateme_preLevel", ""), levels);
    EXPECT_EQ(store.GetString("Rateme_nowLevel", ""), levels);
    EXPECT_EQ(store.GetInt("Rateme_nowShowRateme", 0), 1);
    EXPECT_EQ(store.GetInt("ratemeDisabled", 0), 1);
    EXPECT_EQ(store.GetInt("rating display times {0}", 0), 1);
    EXPECT_EQ(store.GetInt("rating ok tap times {0}", 0), 1);
  }
  auto light = [](uint8_t r, uint8_t g, uint8_t b) { return r > 200 && g > 200 && b > 200; };
  auto gold = [](uint8_t r, uint8_t g, uint8_t b) { return r > 180 && g > 140 && b < 90; };
  // The question's white line above the two buttons, then the star face's gold outlines on the star row.
  EXPECT_GT(Share(data.path() / "q.png", 380, 420, 900, 450, light), 0.05f);
  EXPECT_GT(Share(data.path() / "q.png", 430, 320, 610, 332, gold), 0.3f);
  EXPECT_GT(Share(data.path() / "s.png", 450, 370, 830, 430, gold), 0.05f);
  EXPECT_LT(Share(data.path() / "s.png", 380, 420, 900, 450, light), 0.01f);

  worksite::AppOptions again = IngameRun(data.path(), 3300);
  again.inputFile = kSource / "tests/app/input/rating.jsonl";
  const auto againLog = TextsOf(PlayLogged(again));
  EXPECT_TRUE(InOrder(againLog, {"Is Diable : True"}));
  EXPECT_EQ(CountLines(againLog, "Message box: "), 0);
}

// The garage's free coins with adverts filled: three videos pay 500 coins each, the fourth tap meets the ten-minute
// wait, shown counting down; a second run within the wait changes nothing.
TEST_F(AnalyticsRun, FreeCoinsPayThreeVideosThenWait) {
  engine::testing::TempDir filled;
  CopyAssetsWithAdverts(kSource / "assets", filled.path());
  {
    engine::PreferenceStore store(data.path() / "preferences.db");
    store.SetInt("UsedNormalLottery_Day", 0);
    // No start-up panel: the daily bonus has already greeted the run's day (10 March, day 69 of the clock below).
    store.SetInt("IsFirstEnter_TodayData", 69);
    ASSERT_TRUE(store.Flush());
  }
  auto run = [&](const fs::path& input, const fs::path& shot) {
    worksite::AppOptions o;
    o.headless = true;
    o.dataDir = data.path();
    o.assetsDir = filled.path();
    o.scene = "Garage";
    o.clock = engine::ParseUtcMoment("2025-03-10T12:00:00Z");
    o.frames = 2400;
    o.inputFile = input;
    if (!shot.empty()) o.screenshots = {{2280, shot}};
    return TextsOf(PlayLogged(o));
  };
  const auto log = run(kSource / "tests/app/input/free_coins.jsonl", data.path() / "wait.png");
  EXPECT_EQ(CountLines(log, "FreeCoinsOnRewardAdCompleted"), 3);
  EXPECT_EQ(EventNames(data.path()),
            (std::vector<std::string>{"FreeCoins_tap_times_1", "FreeCoins_success_times_1", "FreeCoins_tap_times_2",
                                      "FreeCoins_success_times_2", "FreeCoins_tap_times_3",
                                      "FreeCoins_success_times_3"}));
  auto check = [&](double low, double high) {
    engine::PreferenceStore store(data.path() / "preferences.db");
    EXPECT_EQ(store.GetInt("UserData_money", 0), 3500);
    EXPECT_EQ(store.GetInt("FreeCoinsCanWatch", 1), 0);
    EXPECT_EQ(store.GetInt("FreeCoinsCanWatchTimes", -1), 0);
    const double end = std::stod(store.GetString("FreeCoinsLastReTime", "0"));
    EXPECT_GE(end, low);
    EXPECT_LE(end, high);
  };
  check(1741608630, 1741608640);
  // "09:55": the countdown's yellow digits on the wait look.
  auto yellow = [](uint8_t r, uint8_t g, uint8_t b) { return r > 200 && g > 160 && b < 120; };
  EXPECT_GT(Share(data.path() / "wait.png", 50, 545, 150, 575, yellow), 0.03f);

  engine::testing::TempDir once;
  std::ofstream(once.path() / "tap.jsonl") << "{\"t\":12,\"pointer\":[100,560],\"phase\":\"down\"}\n"
                                              "{\"t\":12.1,\"pointer\":[100,560],\"phase\":\"up\"}\n";
  const auto again = run(once.path() / "tap.jsonl", {});
  EXPECT_EQ(CountLines(again, "FreeCoinsOnRewardAdCompleted"), 0);
  EXPECT_EQ(EventNames(data.path()).size(), 6u);
  // Started at the same clock, the stored end lies more than the wait ahead: it is clamped to clock + 600 s.
  check(1741608600, 1741608601);
}

// The coin shop's video button with adverts filled: one video pays 1,000 coins and counts towards the wait.
TEST_F(AnalyticsRun, TheCoinShopsVideoPaysAThousandCoins) {
  engine::testing::TempDir filled;
  CopyAssetsWithAdverts(kSource / "assets", filled.path());
  {
    engine::PreferenceStore store(data.path() / "preferences.db");
    store.SetInt("UsedNormalLottery_Day", 0);
    store.SetInt("IsFirstEnter_TodayData",
                 engine::LocalDateTime::FromTimePoint(std::chrono::system_clock::now()).dayOfYear);
    ASSERT_TRUE(store.Flush());
  }
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = data.path();
  o.assetsDir = filled.path();
  o.scene = "Garage";
  o.frames = 720;
  o.inputFile = kSource / "tests/app/input/shop_watch.jsonl";
  o.screenshots = {{150, data.path() / "shop.png"}};
  const auto log = TextsOf(PlayLogged(o));
  EXPECT_EQ(CountLines(log, "ShopWacthAdOnRewardAdCompleted -> Add Coin Count :1000"), 1);
  engine::PreferenceStore store(data.path() / "preferences.db");
  EXPECT_EQ(store.GetInt("UserData_money", 0), 3000);  // 2,000 to start with
  EXPECT_EQ(store.GetInt("CanWatchTimes", 0), 1);
  EXPECT_EQ(store.GetInt("CanWatch", 1), 1);
  // The button's blue face in the shop's top row.
  auto blue = [](uint8_t r, uint8_t g, uint8_t b) { return b > 200 && r < 120 && g > 130; };
  EXPECT_GT(Share(data.path() / "shop.png", 870, 580, 1050, 610, blue), 0.3f);
}

// The shell test scene: the yes/no box, Yes, and the tip that names the choice, in the same box.
TEST_F(AnalyticsRun, ShellTestSceneAnswersTheMessageBox) {
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = data.path();
  o.scene = "ShellDemo";
  o.frames = 240;
  o.inputFile = kSource / "tests/app/input/shell_demo.jsonl";
  o.screenshots = {{150, data.path() / "tip.png"}};
  const auto log = TextsOf(PlayLogged(o), true);
  EXPECT_TRUE(InOrder(log, {"Message box: Do you want to have a test!", "Message box: You click Yes"}));
  EXPECT_EQ(CountLines(log, "Message box: "), 2);  // the tip's own button calls nothing
  auto light = [](uint8_t r, uint8_t g, uint8_t b) { return r > 200 && g > 200 && b > 200; };
  EXPECT_GT(Share(data.path() / "tip.png", 540, 425, 740, 450, light), 0.05f);
}

// The video test scene: the streaming folder's one clip listed, its button loads it, and the looping player shows
// its red, green or blue frames in the raw image.
TEST_F(AnalyticsRun, VideoTestScenePlaysTheStreamingClip) {
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = data.path();
  o.scene = "VideoPlayerTest";
  o.frames = 240;
  o.inputFile = kSource / "tests/app/input/video.jsonl";
  o.screenshots = {{180, data.path() / "video.png"}};
  const auto log = TextsOf(PlayLogged(o));
  const std::string folder = (kSource / "assets/streaming").lexically_normal().string();
  EXPECT_TRUE(InOrder(log, {"ScanVideoFile: 1 in Folder" + folder + "->", "LoadVideo:" + folder + "/test_pattern.mp4 -> ",
                            "Video test: isPlaying True, isPaused False, isPrepared True"}))
      << ::testing::PrintToString(log);
  // One of the three colours fills the raw image.
  const engine::PixelImage image = DecodeScreenshot(data.path() / "video.png");
  const auto& c = image.pixels[static_cast<size_t>(420) * image.width + 640];
  const int strong = (c.r > 200) + (c.g > 200) + (c.b > 200), weak = (c.r < 60) + (c.g < 60) + (c.b < 60);
  EXPECT_EQ(strong, 1) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  EXPECT_EQ(weak, 2);
  auto same = [&](uint8_t r, uint8_t g, uint8_t b) {
    return std::abs(r - c.r) < 20 && std::abs(g - c.g) < 20 && std::abs(b - c.b) < 20;
  };
  EXPECT_GT(Share(data.path() / "video.png", 410, 295, 870, 545, same), 0.95f);
}

}  // namespace
