// The `worksite` program: the game in a window when a display exists, or headless for tests, CI and tools.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/Collation.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = worksite::ParseAppOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "worksite: %s\n%s", error.c_str(), worksite::AppUsage());
    return 2;
  }
  if (options->showHelp) {
    std::fputs(worksite::AppUsage(), stdout);
    return 0;
  }
  if (options->showVersion) {
    std::printf("Worksite City %s\n", WORKSITE_VERSION);
    return 0;
  }
  // Name sorting follows the player's locale, chosen once before anything sorts.
  engine::Collation::SetLocale();
  return worksite::RunGame(*options);
}
