// The garage's rewards played by their input scripts on one data folder, as a player's first two days: the free
// spin of the prize wheel lands on its forced first prize and pays it after the claim; the daily bonus is claimed
// and an achievement stage collected; the next day the bonus walks on to its second cell. The log, the saved records
// and the screenshots show it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "WorksiteSourceDir.h"
#include "engine/device/LocalDateTime.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"

namespace {

// The position of the first log line after `from` that starts with `prefix`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& prefix, int from = -1) {
  for (int i = from + 1; i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<size_t>(i)].rfind(prefix, 0) == 0) return i;
  return -1;
}

class RewardsRun : public ::testing::Test {
 protected:
  RewardsRun() {
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetFloat("Achievement11_nowValue", 4400);
    EXPECT_TRUE(store.Flush());
  }
  worksite::AppOptions Garage(const char* input, const char* clock) {
    worksite::AppOptions o;
    o.headless = true;
    o.dataDir = dir.path();
    o.scene = "Garage";
    o.frames = 600;
    o.clock = engine::ParseUtcMoment(clock);
    o.inputFile = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input" / input;
    return o;
  }
  std::vector<std::string> Play(const worksite::AppOptions& o) {
    return worksite::testing::TextsOf(worksite::testing::PlayLogged(o));
  }
  engine::PreferenceStore Saved() const { return engine::PreferenceStore(dir.path() / "preferences.db"); }
  // Pixels in a box that are not the backdrop's dark blue and white rays: pictures and coloured cards.
  static int Coloured(const engine::Texture2D& picture, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const engine::Color c = picture.GetPixel(x, y);
        n += (c.r - c.b > 0.25f || c.g - c.b > 0.25f) ? 1 : 0;
      }
    return n;
  }

  engine::testing::TempDir dir;
};

TEST_F(RewardsRun, TheFirstSpinTheDailyBonusAndAnAchievementThenTheNextDay) {
  // Day one: the garage opens the wheel (the free spin was never used), which lands on its forced 500 coins.
  worksite::AppOptions spin = Garage("rewards_spin.jsonl", "2025-03-10T12:00:00Z");
  spin.screenshots = {{250, dir.path() / "wheel.png"}};
  std::vector<std::string> lines = Play(spin);
  int at = -1;
  for (const char* step : {"Widget pushed: SpinPrizeWheelPanel", "Lottery spin: target 5",
                           "LotteryWheelElement:Lottery6,500 coins,500 coins,LotteryCoin6,8,LotteryRewardCoin6"}) {
    at = Find(lines, step, at);
    EXPECT_NE(at, -1) << "missing, or out of order: " << step;
  }
  EXPECT_EQ(Find(lines, "Widget pushed: DailyPanel"), -1);
  {
    engine::PreferenceStore saved = Saved();
    EXPECT_EQ(saved.GetInt("UsedNormalLottery_Day", -1), 69);
    EXPECT_EQ(saved.GetInt("isFirstLottery", -1), 0);
    EXPECT_EQ(saved.GetInt("UserData_money", -1), 2500);
    EXPECT_FALSE(saved.HasKey("IsFirstEnter_TodayData"));
  }
  auto wheel = engine::Texture2D::LoadFile(dir.path() / "wheel.png");
  ASSERT_TRUE(wheel);
  const int sectors = Coloured(*wheel, 420, 540, 860, 630);
  EXPECT_GT(sectors, 5000) << "the wheel's sectors and prizes above the dialog: " << sectors;
  const engine::Color claim = wheel->GetPixel(548, 240);
  EXPECT_TRUE(claim.g > 0.5f && claim.r < 0.4f) << "the green claim button";
  // The close button (930, 600) lies clear of the top bar, in full: the white cross shows.
  int cross = 0;
  for (int y = 582; y < 618; ++y)
    for (int x = 912; x < 948; ++x) {
      const engine::Color c = wheel->GetPixel(x, y);
      cross += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f ? 1 : 0;
    }
  EXPECT_GT(cross, 120) << "the close button's cross";

  // The same day again: the daily bonus opens, is claimed, and the coins-earned achievement's first stage paid.
  worksite::AppOptions daily = Garage("rewards_daily.jsonl", "2025-03-10T12:00:00Z");
  daily.screenshots = {{240, dir.path() / "daily.png"}, {510, dir.path() / "cups.png"}};
  lines = Play(daily);
  at = -1;
  for (const char* step : {"Daily check: day 69, cell 0", "Daily reward claimed: cell 0, normal",
                           "Achievement collected: achievement11_stage1, reward 400"}) {
    at = Find(lines, step, at);
    EXPECT_NE(at, -1) << "missing, or out of order: " << step;
  }
  {
    engine::PreferenceStore saved = Saved();
    EXPECT_EQ(saved.GetInt("IsFirstEnter_TodayData", -1), 69);
    EXPECT_EQ(saved.GetInt("NowDay", -1), 69);
    EXPECT_EQ(saved.GetInt("DayNumber", -9), 0);
    EXPECT_EQ(saved.GetInt("HasGotReward", -1), 1);
    EXPECT_EQ(saved.GetInt("achievement11_stage1_haveGet", -1), 1);
    EXPECT_EQ(saved.GetString("Achievement11_nowStage"), "achievement11_stage2");
    EXPECT_EQ(saved.GetInt("UserData_money", -1), 3100) << "2500, the day's 200 and the stage's 400";
  }
  auto day = engine::Texture2D::LoadFile(dir.path() / "daily.png");
  ASSERT_TRUE(day);
  const engine::Color advert = day->GetPixel(640, 170);
  EXPECT_TRUE(advert.g > 0.5f && advert.r < 0.4f) << "the green advert-claim button";
  const engine::Color today = day->GetPixel(640 - 3 * 104 - 44, 420);
  EXPECT_TRUE(today.r > 0.6f && today.b < 0.3f) << "cell 0 framed as today";
  auto cups = engine::Texture2D::LoadFile(dir.path() / "cups.png");
  ASSERT_TRUE(cups);
  EXPECT_TRUE(cups->GetPixel(740 - 285, 170 - 40).r > 0.8f) << "Achievement11's first cup";

  // The next day: the bonus walks on to its second cell.
  lines = Play(Garage("rewards_daily.jsonl", "2025-03-11T12:00:00Z"));
  EXPECT_NE(Find(lines, "Daily check: day 70, cell 1"), -1);
  EXPECT_NE(Find(lines, "Daily reward claimed: cell 1, normal"), -1);
  engine::PreferenceStore saved = Saved();
  EXPECT_EQ(saved.GetInt("NowDay", -1), 70);
  EXPECT_EQ(saved.GetInt("DayNumber", -9), 1);
  EXPECT_EQ(saved.GetInt("UserData_money", -1), 3400);
}

// With adverts filled, the daily bonus's advert claim: the normal claim, then the advert button (ready once the
// video has loaded) plays the video, whose reward pays the doubled amount through the button.
TEST_F(RewardsRun, TheDailyAdvertClaimPaysThroughAWatchedVideo) {
  {
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetInt("UsedNormalLottery_Day", 69);  // the first day's free spin is used: the daily panel opens
    EXPECT_TRUE(store.Flush());
  }
  engine::testing::TempDir assets;
  worksite::testing::CopyAssetsWithAdverts(std::filesystem::path(WORKSITE_SOURCE_DIR) / "assets",
                                           assets.path() / "assets");
  worksite::AppOptions o = Garage("rewards_daily_advert.jsonl", "2025-03-10T12:00:00Z");
  o.assetsDir = assets.path() / "assets";
  o.frames = 900;
  o.screenshots = {{300, dir.path() / "offer.png"}};
  const std::vector<std::string> lines = Play(o);
  int at = -1;
  for (const char* step : {"Daily reward claimed: cell 0, normal", "Local ad network: rewardedvideo shown",
                           "Local ad network: rewardedvideo rewarded", "Daily reward claimed: cell 0, advert"}) {
    at = Find(lines, step, at);
    EXPECT_NE(at, -1) << "missing, or out of order: " << step;
  }
  engine::PreferenceStore saved = Saved();
  EXPECT_EQ(saved.GetInt("HasGotADsReward", -1), 1);
  EXPECT_EQ(saved.GetInt("UserData_money", -1), 2600) << "2000, the day's 200 and its advert's 400";
  auto offer = engine::Texture2D::LoadFile(dir.path() / "offer.png");
  ASSERT_TRUE(offer);
  const engine::Color sign = offer->GetPixel(552, 170);
  EXPECT_TRUE(sign.r < 0.3f && sign.g < 0.3f) << "the offer shows the dark play sign of a ready video, not the grey "
                                                 "struck-through one";
}

// The achievement panel opened from the garage closes by its own button, which lies clear of the garage's top bar:
// in the bar's corner the tap went to the coin shop's button drawn over it.
TEST_F(RewardsRun, TheAchievementPanelClosesByItsOwnButton) {
  {
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetInt("UsedNormalLottery_Day", 69);
    store.SetInt("IsFirstEnter_TodayData", 69);  // neither the wheel nor the daily panel opens by itself
    EXPECT_TRUE(store.Flush());
  }
  worksite::AppOptions o = Garage("rewards_achievements_close.jsonl", "2025-03-10T12:00:00Z");
  o.frames = 240;
  o.screenshots = {{120, dir.path() / "cups.png"}};
  const std::vector<std::string> lines = Play(o);
  const int pushed = Find(lines, "Widget pushed: AchievementPanel");
  ASSERT_NE(pushed, -1);
  EXPECT_NE(Find(lines, "Widget popped: AchievementPanel", pushed), -1);
  EXPECT_EQ(Find(lines, "Widget pushed: CompositeShops"), -1) << "the tap reached the top bar's coin shop";
  auto cups = engine::Texture2D::LoadFile(dir.path() / "cups.png");
  ASSERT_TRUE(cups);
  int cross = 0;  // the close button's white cross at (1220, 60) from the bottom left
  for (int y = 42; y < 78; ++y)
    for (int x = 1202; x < 1238; ++x) {
      const engine::Color c = cups->GetPixel(x, y);
      cross += c.r > 0.9f && c.g > 0.9f && c.b > 0.9f ? 1 : 0;
    }
  EXPECT_GT(cross, 120) << "the close button's cross";
}

}  // namespace

namespace {

// A first forklift level won from its script: the result's reward block fills its rows and, with no advert
// ready, finishes by itself after the result line.
TEST(RewardsResultRun, TheRewardBlockFinishesByItselfWithoutAnAdvert) {
  engine::testing::TempDir dir;
  const std::filesystem::path input =
      std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/forklift_level1.jsonl";
  worksite::AppOptions o = worksite::testing::IngameRun(dir.path(), 1700);
  o.clock = engine::ParseUtcMoment("2025-03-10T12:00:00Z");
  o.inputFile = input;
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  const int result = Find(lines, "Result: Forklift_Level1 stars 3 new 3 bonus ");
  ASSERT_NE(result, -1);
  EXPECT_NE(Find(lines, "AdditionResultReward : Reward Finish With Delay :", result), -1);
}

// With adverts filled the result offers the doubled bonus: its collect button plays a rewarded video whose reward
// pays the extra once (the offer goes with it, so a second tap starts no second video), then the block finishes.
TEST(RewardsResultRun, TheDoubledBonusIsPaidOnceByAWatchedVideo) {
  engine::testing::TempDir dir, assets;
  worksite::testing::CopyAssetsWithAdverts(std::filesystem::path(WORKSITE_SOURCE_DIR) / "assets",
                                           assets.path() / "assets");
  // The level won by its own drive; then the result's interstitial closed, Collect x2, the video closed once it
  // has paid, and Collect x2 again.
  std::ifstream level(std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input/forklift_level1.jsonl");
  std::ofstream script(dir.path() / "double.jsonl");
  for (std::string line; std::getline(level, line);)
    if (line.find("\"quit\"") == std::string::npos) script << line << "\n";
  for (const auto& [t, x, y] :
       std::vector<std::tuple<double, int, int>>{{30, 1220, 660}, {31, 560, 180}, {38, 1220, 660}, {39, 560, 180}})
    script << "{\"t\":" << t << ",\"pointer\":[" << x << "," << y << "],\"phase\":\"down\"}\n"
           << "{\"t\":" << t + 0.1 << ",\"pointer\":[" << x << "," << y << "],\"phase\":\"up\"}\n";
  script.close();
  worksite::AppOptions o = worksite::testing::IngameRun(dir.path(), 2500);
  o.assetsDir = assets.path() / "assets";
  o.clock = engine::ParseUtcMoment("2025-03-10T12:00:00Z");
  o.inputFile = dir.path() / "double.jsonl";
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  const int result = Find(lines, "Result: Forklift_Level1 stars 3 new 3 bonus ");
  ASSERT_NE(result, -1);
  const int bonus = std::stoi(
      lines[static_cast<size_t>(result)].substr(std::string("Result: Forklift_Level1 stars 3 new 3 bonus ").size()));
  EXPECT_TRUE(worksite::testing::InOrder(
      lines, {"Result: Forklift_Level1", "Local ad network: rewardedvideo shown",
              "Local ad network: rewardedvideo rewarded", "AdditionResultReward : Reward Finish With Delay :2.5"}));
  EXPECT_EQ(worksite::testing::CountLines(lines, "Local ad network: rewardedvideo shown"), 1);
  EXPECT_EQ(worksite::testing::CountLines(lines, "AdditionResultReward : Reward Finish With Delay"), 1);
  engine::PreferenceStore saved(dir.path() / "preferences.db");
  EXPECT_EQ(saved.GetInt("UserData_money", -1), 2000 + 2 * bonus) << "the bonus, and once more for the video";
}

}  // namespace

namespace {

// Without input the level runs out of time; the flying gift has flown out before.
TEST(RewardsResultRun, TheGiftFliesOutBeforeTheLevelTimesOut) {
  engine::testing::TempDir dir;
  worksite::AppOptions o = worksite::testing::IngameRun(dir.path(), 2200);
  o.fixedDt = 0.05f;
  o.clock = engine::ParseUtcMoment("2025-03-10T12:00:00Z");
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  int show = -1;
  for (int i = 0; i < static_cast<int>(lines.size()) && show < 0; ++i)
    if (lines[static_cast<size_t>(i)].find(" StartShow ") != std::string::npos) show = i;
  ASSERT_NE(show, -1);
  EXPECT_NE(Find(lines, "Time out: Forklift_Level1", show), -1);
}

}  // namespace
