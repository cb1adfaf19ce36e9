#pragma once
// What the game-run tests share: the mode a player chose in the menus, a headless run of the play scene, and the
// log that run wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/LogCapture.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferenceStore.h"

namespace worksite::testing {

// Saves the mode, and its level when `level` is above 0, where the menus save them.
inline void ChooseMode(const std::filesystem::path& dataDir, const std::string& mode, int level) {
  engine::PreferenceStore store(dataDir / "preferences.db");
  store.SetString("UserData_nowMode", mode);
  if (level > 0) store.SetInt(mode + "_nowlevel", level);
  EXPECT_TRUE(store.Flush());
}

// A headless run of the play scene "ingame" on the data folder, `frames` frames long.
inline AppOptions IngameRun(const std::filesystem::path& dataDir, long long frames) {
  AppOptions o;
  o.headless = true;
  o.dataDir = dataDir;
  o.scene = "ingame";
  o.frames = frames;
  return o;
}

// Plays the run, which must exit 0; the log written meanwhile.
inline std::vector<engine::LogEntry> PlayLogged(const AppOptions& o) {
  engine::LogCapture log(true);
  EXPECT_EQ(RunGame(o), 0);
  return log.Entries();
}

// Whether an error line is the analytics' notice that an event logged in the first seconds of a run is held back
// until the backend can take it: the game logs it at error level by design, and a menu clicked early logs it.
inline bool IsHeldAnalyticsNotice(const engine::LogEntry& e) {
  return e.text.rfind(" delay ", 0) == 0 && e.text.find("s action bacause too early whill cause crash") != std::string::npos;
}

// Whether an error line is the career card's note of the shift it starts (" Result Level N -- > Time S"): the
// game logs it at error level by design whenever the career is started from the mode cards.
inline bool IsCareerLevelNotice(const engine::LogEntry& e) { return e.text.rfind(" Result Level ", 0) == 0; }

// The texts of a log's lines; with `errorsFail`, each error line (but the two notices above) fails the test.
inline std::vector<std::string> TextsOf(const std::vector<engine::LogEntry>& log, bool errorsFail = false) {
  std::vector<std::string> lines;
  for (const auto& e : log) {
    if (errorsFail && !IsHeldAnalyticsNotice(e) && !IsCareerLevelNotice(e)) {
      EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    }
    lines.push_back(e.text);
  }
  return lines;
}

// A copy of the assets at `source` in `target` whose local advert network fills every unit (the shipped settings
// fill none).
inline void CopyAssetsWithAdverts(const std::filesystem::path& source, const std::filesystem::path& target) {
  std::filesystem::copy(source, target, std::filesystem::copy_options::recursive);
  const std::filesystem::path settings = target / "resources/AdNetwork/Settings.json";
  std::ifstream in(settings);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  for (size_t at; (at = text.find("\"fill\": \"none\"")) != std::string::npos;) text.replace(at, 14, "\"fill\": \"ready\"");
  std::ofstream(settings) << text;
}

// Whether the lines `expected` start lines of `log` in this order, each at its first place after the one before.
inline bool InOrder(const std::vector<std::string>& log, const std::vector<std::string>& expected) {
  auto at = log.begin();
  for (const auto& want : expected) {
    at = std::find_if(at, log.end(), [&](const std::string& l) { return l.rfind(want, 0) == 0; });
    if (at == log.end()) return false;
    ++at;
  }
  return true;
}

// How many lines of `log` start with `start`.
inline int CountLines(const std::vector<std::string>& log, const std::string& start) {
  return static_cast<int>(
      std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; }));
}

// A screenshot the run saved, decoded; its rows run bottom first.
inline engine::PixelImage DecodeScreenshot(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  engine::PixelImage image;
  std::string error;
  EXPECT_TRUE(engine::ImageCodec::Decode(bytes, image, error)) << file << ": " << error;
  return image;
}

}  // namespace worksite::testing
