// Start-up: the game program started as a player starts it, timed from the process's start to its first drawn
// frame (the screenshot of frame 1, headless), once into the garage and once into an empty scene. The empty scene's
// start is the engine's own (libraries, registration, window-less GL, preferences); the garage's ratio to it is
// what the game's content adds. Each start gets a new data folder, as a first start does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/testing/ChildProcess.h"
#include "engine/testing/MedianRatioReporter.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;

// A copy of the assets whose one scene is empty but for a camera; every other file is the real one (linked).
fs::path EmptySceneAssets(const fs::path& root) {
  const fs::path assets = root / "assets";
  fs::create_directories(assets / "scenes");
  for (const auto& entry : fs::directory_iterator(WORKSITE_ASSETS_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name != "scenes" && name != "build.json") fs::create_directory_symlink(entry.path(), assets / name);
  }
  std::ofstream(assets / "build.json") << R"({"scenes": ["scenes/Empty.json"]})";
  std::ofstream(assets / "scenes/Empty.json")
      << R"({"objects": [{"id": 1, "name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})";
  return assets;
}

// Whether the log file holds the line of the screenshot written.
bool ShotWritten(const fs::path& log) {
  std::ifstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find("Screenshot of frame 1 ") != std::string::npos) return true;
  return false;
}

// Starts the program on `scene` (from `assets`) and returns the seconds until its first frame is drawn.
double TimeToFirstFrame(const fs::path& assets, const std::string& scene) {
  engine::testing::TempDir run;
  const fs::path log = run.path() / "log.txt";
  const auto began = std::chrono::steady_clock::now();
  engine::testing::ChildProcess child(
      {WORKSITE_PROGRAM, "--headless", "--assets", assets.string(), "--data-dir", (run.path() / "data").string(),
       "--scene", scene, "--frames", "2", "--screenshot", "1:" + (run.path() / "first.png").string(), "--log-file",
       log.string(), "--log-level", "info"},
      {{"LP_NUM_THREADS", "2"}}, (run.path() / "output.txt").string());
  if (!child.started()) throw std::runtime_error("the worksite program did not start");
  while (!ShotWritten(log)) {
    if (std::chrono::steady_clock::now() - began > std::chrono::seconds(120))
      throw std::runtime_error("no first frame of " + scene + " within 120 s");
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  if (child.Wait() != 0) throw std::runtime_error("the start into " + scene + " failed");
  return seconds;
}

void BM_StartIntoAnEmptyScene(benchmark::State& state) {
  engine::testing::TempDir root;
  const fs::path assets = EmptySceneAssets(root.path());
  for (auto _ : state) state.SetIterationTime(TimeToFirstFrame(assets, "Empty"));
}
BENCHMARK(BM_StartIntoAnEmptyScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_StartIntoTheGarage(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(TimeToFirstFrame(WORKSITE_ASSETS_DIR, "Garage"));
}
BENCHMARK(BM_StartIntoTheGarage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  using engine::testing::NameContains;
  return engine::testing::RunWithMedianRatio(
      argc, argv,
      {NameContains("EmptyScene"), NameContains("Garage"), "start to the first drawn frame, garage / empty scene",
       "target: within 4x"});
}
