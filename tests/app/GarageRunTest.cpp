// The garage's shared panels played by their input script: the settings panel opens, switches the sound off and
// closes again from the top bar; the cash button opens the shop, whose key pack is bought once with every coin, and
// a second try asks whether to buy more cash, which is declined. The saved settings and balances, the log and the
// picture of the question over the shop show it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "WorksiteSourceDir.h"
#include "engine/device/LocalDateTime.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"

namespace {

// The position of the first log line after `from` that starts with `prefix`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& prefix, int from) {
  for (int i = from + 1; i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<size_t>(i)].rfind(prefix, 0) == 0) return i;
  return -1;
}

int Today() { return engine::LocalDateTime::FromTimePoint(std::chrono::system_clock::now()).dayOfYear; }

// A garage run on a fresh data folder whose player has `coins` and, unless `firstEntry`, already had today's
// first entry with the free lottery spin used, so no start-up panel opens.
worksite::AppOptions GarageRun(const std::filesystem::path& dataDir, long long frames, const char* input,
                               int coins = 12000, bool firstEntry = false) {
  engine::PreferenceStore store(dataDir / "preferences.db");
  store.SetInt("UserData_money", coins);
  if (!firstEntry) {
    store.SetInt("UsedNormalLottery_Day", 0);
    store.SetInt("IsFirstEnter_TodayData", Today());
  }
  EXPECT_TRUE(store.Flush());
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = dataDir;
  o.scene = "Garage";
  o.frames = frames;
  o.inputFile = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests/app/input" / input;
  return o;
}

TEST(GarageRun, SettingsSoundShopPurchaseAndTheNotEnoughCashQuestion) {
  engine::testing::TempDir dir;
  worksite::AppOptions o = GarageRun(dir.path(), 600, "hud_garage.jsonl");
  o.screenshots = {{400, dir.path() / "dialog.png"}};
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);

  int at = -1;
  for (const char* step : {"Widget pushed: SettingPanel, stack ", "Widget popped: SettingPanel, stack ",
                           "Widget pushed: CompositeShops, stack "}) {
    at = Find(lines, step, at);
    EXPECT_NE(at, -1) << "missing, or out of order: " << step;
  }

  engine::PreferenceStore saved(dir.path() / "preferences.db");
  EXPECT_TRUE(saved.HasKey("AudioManager.MixerVolume"));
  EXPECT_EQ(saved.GetFloat("AudioManager.MixerVolume", 1), 0.0f);
  EXPECT_EQ(saved.GetInt("HaveClickSetting"), 1);
  EXPECT_EQ(saved.GetInt("UserData_money", -1), 0);
  EXPECT_EQ(saved.GetInt("UserData_tokenKey", -1), 8) << "3 at the start and the pack's 5";

  // The question over the shop: its Yes and No buttons, the dimmed shop around the card.
  auto picture = engine::Texture2D::LoadFile(dir.path() / "dialog.png");
  ASSERT_TRUE(picture);
  const engine::Color yes = picture->GetPixel(520, 290), no = picture->GetPixel(760, 290);
  EXPECT_TRUE(yes.g > 0.5f && yes.r < 0.4f) << "Yes is green";
  EXPECT_TRUE(no.r > 0.6f && no.g < 0.4f) << "No is red";
  int lit = 0;  // the message's white letters on the card
  for (int y = 400; y < 500; ++y)
    for (int x = 400; x < 880; ++x) {
      const engine::Color c = picture->GetPixel(x, y);
      lit += c.r > 0.8f && c.g > 0.8f && c.b > 0.8f ? 1 : 0;
    }
  EXPECT_GT(lit, 300) << "\"Not enough cash!\" and its question";
  const engine::Color shopBehind = picture->GetPixel(340, 240);
  EXPECT_LT(shopBehind.r + shopBehind.g + shopBehind.b, 1.6f) << "the shop's cells are dimmed";
}

TEST(GarageRun, TheDailyPanelAndTheShopCloseWithTheirOwnButtons) {
  engine::testing::TempDir dir;
  worksite::AppOptions o = GarageRun(dir.path(), 400, "hud_garage_daily.jsonl");
  o.screenshots = {{130, dir.path() / "daily.png"}};
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  int at = -1;
  for (const char* step : {"Widget pushed: DailyPanel, stack 1", "Widget popped: DailyPanel, stack 0",
                           "Widget pushed: CompositeShops, stack 1", "Widget popped: CompositeShops, stack 0"}) {
    at = Find(lines, step, at);
    EXPECT_NE(at, -1) << "missing, or out of order: " << step;
  }
  engine::PreferenceStore saved(dir.path() / "preferences.db");
  EXPECT_EQ(saved.GetInt("UserData_money", -1), 12000) << "nothing bought";
  auto picture = engine::Texture2D::LoadFile(dir.path() / "daily.png");
  ASSERT_TRUE(picture);
  const engine::Color claim = picture->GetPixel(545, 165);
  EXPECT_TRUE(claim.r > 0.8f && claim.g > 0.6f && claim.b < 0.4f) << "the gold claim button";
}

// Pixels of a region (bottom-left origin, both ends included) that pass a test.
template <class Test>
int Count(const engine::Texture2D& picture, int x0, int x1, int y0, int y1, Test test) {
  int n = 0;
  for (int y = y0; y <= y1; y += 2)
    for (int x = x0; x <= x1; x += 2) n += test(picture.GetPixel(x, y)) ? 1 : 0;
  return n;
}

bool Red(const engine::Color& c) { return c.r > 0.55f && c.g < 0.3f && c.b < 0.3f; }
bool Orange(const engine::Color& c) { return c.r > 0.7f && c.g > 0.3f && c.g < 0.6f && c.b < 0.25f; }
bool LockGrey(const engine::Color& c) {
  return std::abs(c.r - c.g) < 0.05f && std::abs(c.g - c.b) < 0.05f && c.r > 0.45f && c.r < 0.65f;
}

// The carousel both ways, a vehicle too dear (declined), one bought, upgraded and repainted through the watch-advert
// pop-up's coin route, then played: the log, the saved records and the three pictures show each step.
TEST(GarageRun, CarouselUnlockUpgradeAndPaint) {
  engine::testing::TempDir dir;
  worksite::AppOptions o = GarageRun(dir.path(), 960, "garage.jsonl", 10000);
  o.screenshots = {{210, dir.path() / "a.png"}, {710, dir.path() / "b.png"}, {860, dir.path() / "c.png"}};
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o));

  int at = -1;
  for (const char* step :
       {"Garage view: Overview", "Garage vehicle: Forklift1 (1/6)", "Garage vehicle: Forklift6 (6/6)",
        "Garage vehicle: Forklift1 (1/6)", "Garage vehicle: Forklift2 (2/6)", "Garage vehicle: Forklift3 (3/6)",
        "Garage vehicle: Forklift2 (2/6)", "Vehicle unlocked: Forklift2", "Garage view: UpgradeCustom",
        "Vehicle upgraded: Forklift2 level 1/5", "Garage view: PaintCustom", "Paint chosen: Forklift2_Paint2 (trial)",
        "Paint chosen: Forklift2_Paint2 (owned)", "Garage view: Overview"}) {
    at = Find(lines, step, at);
    EXPECT_NE(at, -1) << "missing, or out of order: " << step;
  }
  EXPECT_EQ(Find(lines, "Vehicle unlocked: Forklift3", -1), -1) << "12,000 coins are more than the player has";

  engine::PreferenceStore saved(dir.path() / "preferences.db");
  EXPECT_EQ(saved.GetInt("UserData_money", -1), 2700) << "5,000 + 1,500 + 800 spent";
  EXPECT_EQ(saved.GetInt("Forklift2_isunlock"), 1);
  EXPECT_EQ(saved.GetInt("Forklift3_isunlock"), 0);
  EXPECT_EQ(saved.GetInt("Forklift2_nowLevel"), 1);
  EXPECT_EQ(saved.GetInt("Forklift2_Paint2_isunlock"), 1);
  EXPECT_EQ(saved.GetString("Forklift2_nowpaint"), "Forklift2_Paint2");
  EXPECT_EQ(saved.GetString("UserData_nowcar"), "Forklift2");
  EXPECT_EQ(saved.GetString("Mode_ForkliftLevel_nowCar"), "Forklift2");

  auto a = engine::Texture2D::LoadFile(dir.path() / "a.png");
  auto b = engine::Texture2D::LoadFile(dir.path() / "b.png");
  auto c = engine::Texture2D::LoadFile(dir.path() / "c.png");
  ASSERT_TRUE(a && b && c);
  // The shown vehicle's body in the middle of the screen, and the lock badge under it.
  const auto body = [](const engine::Texture2D& p, auto test) { return Count(p, 480, 800, 260, 460, test); };
  const auto badge = [](const engine::Texture2D& p) { return Count(p, 615, 665, 215, 270, LockGrey); };
  EXPECT_GT(body(*a, Orange), 150) << "Forklift2 in its factory orange";
  EXPECT_GT(badge(*a), 60) << "the lock badge of a locked vehicle";
  EXPECT_GT(Count(*b, 480, 800, 400, 560, Red), 150) << "the trial red paint";
  EXPECT_GT(
      Count(*b, 430, 850, 250, 400, [](const engine::Color& p) { return p.r > 0.9f && p.g > 0.7f && p.b < 0.3f; }), 300)
      << "the pop-up's gold coin and advert routes";
  EXPECT_GT(body(*c, Red), 150) << "the red paint, now owned";
  EXPECT_LT(badge(*c), 10) << "no badge on the bought vehicle";
  EXPECT_GT(Count(*c, 1046, 1078, 236, 264, [](const engine::Color& p) { return p.g > 0.6f && p.r < 0.4f; }), 40)
      << "the bought vehicle's greyed route says it is owned, with the tick, not a coin without a price";
}

// The wheel view: its list shows each wheel's picture, a tap on the fourth cell brings the gold-hubbed wheels to the
// middle and puts them on the vehicle as a trial, and the view looks at a wheel beside the unlock pop-up.
TEST(GarageRun, TheWheelViewTriesATappedWheelOnTheVehicle) {
  engine::testing::TempDir dir;
  worksite::AppOptions o = GarageRun(dir.path(), 300, "garage_wheels.jsonl");
  o.screenshots = {{290, dir.path() / "wheels.png"}};
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o));
  int at = -1;
  for (const char* step : {"Garage view: WheelCustom", "Wheel chosen: Forklift1_Wheel2 (trial)",
                           "Wheel chosen: Forklift1_Wheel3 (trial)"}) {
    at = Find(lines, step, at);
    EXPECT_NE(at, -1) << "missing, or out of order: " << step;
  }
  engine::PreferenceStore saved(dir.path() / "preferences.db");
  EXPECT_EQ(saved.GetString("Forklift1_tempwheel"), "Forklift1_Wheel3");
  EXPECT_EQ(saved.GetInt("Forklift1_Wheel3_isunlock"), 0) << "tried, not bought";

  auto picture = engine::Texture2D::LoadFile(dir.path() / "wheels.png");
  ASSERT_TRUE(picture);
  const auto gold = [](const engine::Color& c) { return c.r > 0.45f && c.g > 0.3f && c.b < 0.2f && c.r > c.g; };
  EXPECT_GT(Count(*picture, 230, 300, 270, 350, gold), 40) << "the tried wheel's gold hub on the vehicle";
  // The cells show wheels, not blank cards: the blue-spoked wheel in the last cell, the red one before it.
  const auto blue = [](const engine::Color& c) { return c.b > 0.6f && c.r < 0.35f; };
  EXPECT_GT(Count(*picture, 820, 910, 105, 195, blue), 40);
  EXPECT_GT(Count(*picture, 705, 800, 105, 195, Red), 40);
}

// A fresh player's first entry offers the lottery spin first; the daily panel waits, its day not yet recorded.
TEST(GarageRun, FirstEntryPushesTheLotteryAndLeavesTheDayUnrecorded) {
  engine::testing::TempDir dir;
  worksite::AppOptions o = GarageRun(dir.path(), 30, "garage.jsonl", 10000, true);
  const std::vector<std::string> lines = worksite::testing::TextsOf(worksite::testing::PlayLogged(o));
  bool pushed = false;
  for (const std::string& line : lines) pushed = pushed || line.find("SpinPrizeWheelPanel") != std::string::npos;
  EXPECT_TRUE(pushed);
  engine::PreferenceStore saved(dir.path() / "preferences.db");
  EXPECT_FALSE(saved.HasKey("IsFirstEnter_TodayData"));
}

}  // namespace
