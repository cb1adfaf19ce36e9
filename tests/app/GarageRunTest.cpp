// The garage's shared panels played by their input script: the settings panel opens, switches the sound off and
// closes again from the top bar; the cash button opens the shop, whose key pack is bought once with every coin, and
// a second try asks whether to buy more cash, which is declined. The saved settings and balances, the log and the
// picture of the question over the shop show it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/device/LocalDateTime.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"
#include "WorksiteSourceDir.h"

namespace {

// The position of the first log line after `from` that starts with `prefix`, or -1.
int Find(const std::vector<std::string>& lines, const std::string& prefix, int from) {
  for (int i = from + 1; i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<size_t>(i)].rfind(prefix, 0) == 0) return i;
  return -1;
}

// A garage run on a fresh data folder whose player has 12000 coins and already had today's first entry.
worksite::AppOptions GarageRun(const std::filesystem::path& dataDir, long long frames, const char* input) {
  engine::PreferenceStore store(dataDir / "preferences.db");
  store.SetInt("UserData_money", 12000);
  store.SetInt("UsedNormalLottery_Day", 0);
  store.SetInt("IsFirstEnter_TodayData",
               engine::LocalDateTime::FromTimePoint(std::chrono::system_clock::now()).dayOfYear);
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

}  // namespace
