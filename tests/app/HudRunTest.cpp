// The in-game HUD played headless from its input scripts: the star bar and the time-out behind the fail panel,
// the pause panel, the career's preview and second chance paid with coins, and the small car's pause and result.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "WorksiteSourceDir.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"

namespace {

const std::filesystem::path kInput = std::filesystem::path(WORKSITE_SOURCE_DIR) / "tests" / "app" / "input";

class HudRun : public ::testing::Test {
 protected:
  std::vector<std::string> Play(const std::string& mode, const std::string& script, long long frames, float dt,
                                std::vector<std::pair<long long, std::string>> shots = {}) {
    if (!mode.empty()) worksite::testing::ChooseMode(dir.path(), mode, 0);
    worksite::AppOptions o = worksite::testing::IngameRun(dir.path(), frames);
    o.fixedDt = dt;
    o.inputFile = kInput / script;
    for (auto& [frame, file] : shots) o.screenshots.emplace_back(frame, dir.path() / file);
    return worksite::testing::TextsOf(worksite::testing::PlayLogged(o), true);
  }
  // The lines, each found after the one before: "" when all are there, else the first one missing.
  static std::string InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& starts) {
    auto at = lines.begin();
    for (const std::string& s : starts) {
      at = std::find_if(at, lines.end(), [&](const std::string& l) { return l.rfind(s, 0) == 0; });
      if (at == lines.end()) return s;
      ++at;
    }
    return "";
  }
  static int Count(const std::vector<std::string>& lines, const std::string& start) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
  }
  void Dump(const std::vector<std::string>& lines) {
    if (HasFailure())
      for (const auto& l : lines) std::cerr << l << "\n";
  }
  engine::testing::TempDir dir;
};

TEST_F(HudRun, TheStarsGoOneByOneAndThePauseCannotOpenOverTheFailPanel) {
  const auto lines = Play("", "hud_timeout.jsonl", 2200, 0.05f, {{100, "hud.png"}, {2150, "fail.png"}});
  EXPECT_EQ(InOrder(lines, {"Star bar: ShowStar3", "Star bar: ShowStar2", "Star bar: ShowStar1",
                            "Time out: Forklift_Level1", "Fail panel: TimeOut"}),
            "");
  for (const char* once : {"Star bar: ShowStar3", "Star bar: ShowStar2", "Star bar: ShowStar1", "Time out: ",
                           "Fail panel: "})
    EXPECT_EQ(Count(lines, once), 1) << once;
  EXPECT_EQ(Count(lines, "HUD OpenPause:"), 0) << "the fail panel's dimmer takes the press";
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "hud.png"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "fail.png"));
  Dump(lines);
}

TEST_F(HudRun, ThePausePanelsSwitchesTurnSoundAndMusicOffAndOnAgainInTheNextGame) {
  // The script opens the pause, presses the sound and the music switch, and resumes; a.png shows the switches as
  // they were, b.png as the presses left them. A second game in the same folder finds them off and turns them on.
  struct Game {
    bool onBefore;
    float volumeAfter;
  };
  for (const Game game : {Game{true, 0}, Game{false, 1}}) {
    const auto lines = Play("", "hud_pause.jsonl", 480, 1.0f / 60, {{150, "a.png"}, {270, "b.png"}});
    EXPECT_EQ(InOrder(lines, {"HUD OpenPause: ForkliftModeInGameUI", "HUD ClosePause: ForkliftModeInGameUI"}), "");
    // The switches' centres, (540, 400) and (740, 400) from the bottom left: green while on, grey while off.
    for (const char* shot : {"a.png", "b.png"}) {
      const engine::PixelImage image = worksite::testing::DecodeScreenshot(dir.path() / shot);
      ASSERT_EQ(image.width, 1280);
      const bool on = (shot[0] == 'a') == game.onBefore;
      for (int x : {540, 740}) {  // above the symbol, on the switch's disc
        const auto& p = image.pixels[static_cast<size_t>(445 * image.width + x)];
        EXPECT_EQ(p.g > p.r + 60, on) << shot << " at x " << x;
      }
    }
    engine::PreferenceStore store(dir.path() / "preferences.db");
    EXPECT_EQ(store.GetFloat("AudioManager.MixerVolume", -1), game.volumeAfter);
    EXPECT_EQ(store.GetFloat("AudioManager.MusicVolume", -1), game.volumeAfter);
    Dump(lines);
  }
}

TEST_F(HudRun, TheCareersSecondChanceIsPaidWithCoinsOnceAndThenRunsOut) {
  const auto lines = Play("Mode_ForkliftCareer", "hud_saveme.jsonl", 3200, 0.05f, {{2640, "offer.png"}});
  EXPECT_EQ(InOrder(lines, {"HUD OpenPreview: CareerModeInGameUI", "HUD ClosePreview: CareerModeInGameUI",
                            "Time out: ", "Invoke successAction ", "Time out: ", "Invoke cancelAction ",
                            "Fail panel: TimeOut"}),
            "");
  EXPECT_EQ(Count(lines, "Invoke successAction "), 1);
  engine::PreferenceStore store(dir.path() / "preferences.db");
  EXPECT_EQ(store.GetInt("UserData_money", 0), 1500) << "one second chance of 500 coins";
  Dump(lines);
}

TEST_F(HudRun, TheSmallCarPausesThenWinsIntoItsFilledResult) {
  const auto lines = Play("Mode_SmallCar", "hud_smallcar.jsonl", 1500, 1.0f / 60, {{880, "w1.png"}, {1400, "w2.png"}});
  // The result opens its panel, then fills it and reports.
  EXPECT_EQ(InOrder(lines, {"HUD OpenPause: SmallCarModeInGameUI", "OpenPause", "HUD ClosePause: SmallCarModeInGameUI",
                            "HUD OpenWin: SmallCarModeInGameUI", "Result: SmallCar_Level1 stars "}),
            "");
  Dump(lines);
}

}  // namespace
