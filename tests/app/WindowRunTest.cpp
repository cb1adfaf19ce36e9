// The game in a real window: one menu path played by the built program twice at the same time, headless and in a
// window under a virtual display, with the same input script and frame time. The window must not change what the
// game does: the same log lines in the same order, and the same picture of a menu frame within what two GL
// drivers' rounding can make of it. Where no virtual display can start, the test is skipped, not failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/testing/ChildProcess.h"
#include "engine/testing/RuntimeFixture.h"
#include "GameRunSupport.h"
#include "WorksiteSourceDir.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::ChildProcess;

const fs::path kSource(WORKSITE_SOURCE_DIR);

// The path the window plays, its length in frames and the menu frame whose pictures are compared.
struct WindowPath {
  fs::path script;
  long long frames;
  long long menuFrame;
};
// The small car's way from the splash through the menus, its level and back (frame 240: the first day's prize wheel
// over the garage, a still frame).
const WindowPath kPath{kSource / "tests/app/input/frontdoor/Mode_SmallCar.jsonl", 2400, 240};

const char* const kScreen = "-screen 0 1280x720x24";
// Software GL on fewer threads: the machine is shared, and the pictures do not depend on it.
const ChildProcess::Environment kEnvironment{{"LP_NUM_THREADS", "2"}};

std::vector<std::string> GameArguments(const fs::path& dataDir) {
  return {WORKSITE_PROGRAM,
          "--data-dir", dataDir.string(),
          "--assets", (kSource / "assets").string(),
          "--frames", std::to_string(kPath.frames),
          "--fixed-dt", "0.0166666675",
          "--clock", "2025-03-10T12:00:00Z",
          "--input", kPath.script.string(),
          "--screenshot", std::to_string(kPath.menuFrame) + ":" + (dataDir / "menu.png").string(),
          "--log-file", (dataDir / "log.txt").string()};
}

// A log line as both runs must write it: the data folder named alike, the start line without its "(headless)".
// Lines only a window writes (its renderer, focus, the missing sound device of a virtual display) are left out, and
// so are the analytics start's lines, which a worker thread's answer places wherever it lands.
struct Lines {
  std::vector<std::string> ordered;
  int threaded = 0;
};

Lines ReadLog(const fs::path& dataDir) {
  static const std::vector<std::string> windowOnly = {"[info] Rendering to ", "[info] Application focus ",
                                                      "[warning] Audio: "};
  static const std::vector<std::string> threaded = {"[info] Enabling data collection.", "[info] Set user properties."};
  auto starts = [](const std::string& line, const std::vector<std::string>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return line.rfind(p, 0) == 0; });
  };
  Lines lines;
  std::ifstream in(dataDir / "log.txt");
  for (std::string line; std::getline(in, line);) {
    if (starts(line, windowOnly)) continue;
    if (starts(line, threaded)) {
      ++lines.threaded;
      continue;
    }
    for (size_t at; (at = line.find(dataDir.string())) != std::string::npos;)
      line.replace(at, dataDir.string().size(), "DATA");
    if (line.rfind("[info] Started scene ", 0) == 0 && line.ends_with(" (headless)"))
      line.resize(line.size() - std::string(" (headless)").size());
    lines.ordered.push_back(line);
  }
  return lines;
}

// Whether a virtual display can start here at all: xvfb-run installed and its server coming up.
bool VirtualDisplayStarts() {
  return engine::testing::RunChild({"xvfb-run", "-a", "-s", kScreen, "true"}, kEnvironment) == 0;
}

TEST(WindowRun, AWindowPlaysThePathAsHeadlessDoes) {
  if (!VirtualDisplayStarts())
    GTEST_SKIP() << "no virtual display could start (xvfb-run missing, or its Xvfb server failed): the window run "
                    "is skipped";
  engine::testing::TempDir headless, window;

  std::vector<std::string> headlessRun = GameArguments(headless.path());
  headlessRun.insert(headlessRun.begin() + 1, "--headless");
  std::vector<std::string> windowRun = {"xvfb-run", "-a", "-s", kScreen};
  for (const std::string& a : GameArguments(window.path())) windowRun.push_back(a);
  // Their terminal output (the log again, the sound libraries' complaints) kept beside their logs.
  ChildProcess headlessChild(headlessRun, kEnvironment, (headless.path() / "output.txt").string());
  ChildProcess windowChild(windowRun, kEnvironment, (window.path() / "output.txt").string());
  ASSERT_EQ(headlessChild.Wait(), 0);
  ASSERT_EQ(windowChild.Wait(), 0);

  std::ifstream windowLog(window.path() / "log.txt");
  std::string first;
  std::getline(windowLog, first);
  ASSERT_EQ(first.rfind("[info] Rendering to SDL window", 0), 0u) << "the run under the display had no window: " << first;

  const Lines one = ReadLog(headless.path()), two = ReadLog(window.path());
  EXPECT_EQ(one.threaded, two.threaded);
  ASSERT_FALSE(one.ordered.empty());
  for (size_t i = 0; i < std::max(one.ordered.size(), two.ordered.size()); ++i) {
    const std::string a = i < one.ordered.size() ? one.ordered[i] : "(none)";
    const std::string b = i < two.ordered.size() ? two.ordered[i] : "(none)";
    ASSERT_EQ(a, b) << "line " << i + 1 << " of the compared lines: headless, then window";
  }

  const engine::PixelImage a = worksite::testing::DecodeScreenshot(headless.path() / "menu.png");
  const engine::PixelImage b = worksite::testing::DecodeScreenshot(window.path() / "menu.png");
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  ASSERT_EQ(a.pixels.size(), b.pixels.size());
  double sum = 0;
  size_t off = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    const auto& p = a.pixels[i];
    const auto& q = b.pixels[i];
    const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    sum += d;
    if (d > 24) ++off;
  }
  const double mean = sum / static_cast<double>(a.pixels.size());
  const double offShare = static_cast<double>(off) / static_cast<double>(a.pixels.size());
  EXPECT_LT(mean, 1.0) << "mean difference of the menu frame, of 255";
  EXPECT_LT(offShare, 0.005) << "share of pixels off by more than 24";
  std::printf("menu frame %lld: mean difference %.3f, pixels off %.4f%%\n", kPath.menuFrame, mean, offShare * 100);
}

}  // namespace
