#pragma once
// Command line of the `worksite` program.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace worksite {

struct AppOptions {
  bool headless = false;
  std::optional<long long> frames;  // stop after this many frames
  float fixedDt = 1.0f / 60.0f;     // frame time of headless runs
  // --fixed-dt was given: a window then steps by it too (and paces to it), so a window run repeats a headless one.
  bool fixedDtGiven = false;
  std::string scene;                // name or build index; empty: the first scene of the build list
  std::filesystem::path dataDir;
  std::filesystem::path assetsDir;
  std::filesystem::path inputFile;
  unsigned long long seed = 0;
  // The wall clock's start (--clock); it then runs on with unscaled game time headless, with real time in a window.
  std::optional<std::chrono::system_clock::time_point> clock;
  std::filesystem::path logFile;
  std::string logLevel = "info";
  std::vector<std::pair<long long, std::filesystem::path>> screenshots;  // frame, file
  bool showVersion = false;
  bool showHelp = false;
};

// Parses argv; on a bad flag returns nullopt with a one-line `error`.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();

}  // namespace worksite
