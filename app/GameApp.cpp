/*
 * Runs one game session from parsed options to exit code. Logging and type registration come
 * first, then the runtime, its clock, input and render back end, and last the start scene, since
 * each stage relies on those before it. The frame loop then pumps events and steps the runtime
 * until something asks to quit or the frame limit is reached. Headless runs step without waiting;
 * a window run is paced by sleeping.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "app/GameLibraries.h"
#include "engine/core/Log.h"
#include "engine/input/InputReplayer.h"
#include "engine/input/ui/UiInputForwarder.h"
#include "engine/object/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/render/sdl/WindowEvents.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace worksite {

namespace {

// Reads only the environment and connects to nothing. A variable that is set but empty counts as
// no display.
bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// Names other than "error" and "warning" fall through to Info; ParseAppOptions has already refused
// everything but the three levels.
engine::LogLevel LevelOf(const std::string& name) {
  if (name == "error") return engine::LogLevel::Error;
  if (name == "warning") return engine::LogLevel::Warning;
  return engine::LogLevel::Info;
}

// The start scene: a build index, a scene name, or the first scene of the build list.
int ResolveScene(const std::string& scene) {
  if (scene.empty()) return 0;
  char* end = nullptr;
  long index = std::strtol(scene.c_str(), &end, 10);
  // The text counts as an index only if strtol used all of it: "3" is index 3, but "3rd" is looked
  // up as a name.
  if (end && *end == '\0') return static_cast<int>(index);
  return engine::SceneManager::BuildIndexOf(scene);
}

}  // namespace

int RunGame(const AppOptions& o) {
  engine::Log::SetMinimumLevel(LevelOf(o.logLevel));
  if (!o.logFile.empty() && !engine::Log::SetFile(o.logFile)) return 1;

  try {
    RegisterGameLibraries();
  } catch (const std::logic_error& e) {
    std::fprintf(stderr, "worksite: %s\n", e.what());
    return 1;
  }

  // Without a display the run becomes headless even when the option was not given, so the pacing
  // and the clock below follow this value, not o.headless.
  const bool headless = o.headless || !HasDisplay();
  engine::RuntimeOptions ro;
  ro.paths = o.dataDir.empty() ? engine::AppPaths::FromEnvironment() : engine::AppPaths::FromDataDir(o.dataDir);
  ro.assetsDir = o.assetsDir;
  ro.headless = headless;
  ro.seed = o.seed;
  ro.fixedFrameTime = o.fixedDt;
  engine::Runtime runtime(ro);
  if (o.clock) {
    // Headless (or stepped by --fixed-dt) the wall clock follows the frames, so a run gives the same dates (file
    // names, daily bonus) each time.
    const auto start = *o.clock;
    if (headless || o.fixedDtGiven) {
      // The callback holds the runtime by reference, which works because the runtime is a local
      // that lives until this function returns. With a start of 12:00:00 and 90.5 s of unscaled
      // time it gives 12:01:30.5.
      runtime.GetDevice().SetTimeSource([&runtime, start] {
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::duration<double>(runtime.Clock().unscaledTime));
      });
    } else {
      // A steady clock measures the elapsed part, so a change of the system's time during play
      // does not make the game's dates jump.
      const auto began = std::chrono::steady_clock::now();
      runtime.GetDevice().SetTimeSource([start, began] {
        return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                           std::chrono::steady_clock::now() - began);
      });
    }
  }

  // A bad input script stops the run before the first frame.
  if (!o.inputFile.empty()) {
    std::string inputError;
    if (!engine::InputReplayer::Start(runtime, o.inputFile, inputError)) {
      std::fprintf(stderr, "worksite: %s\n", inputError.c_str());
      return 2;
    }
  }
  engine::UiInputForwarder::Install(runtime);
  // A window when there is a display, else off-screen rendering, else none; the game runs in every case.
  engine::render::StartBackend(runtime, headless);
  for (const auto& [frame, file] : o.screenshots)
    if (!engine::render::RequestScreenshot(runtime, static_cast<int>(frame), file)) return 1;

  auto& scenes = runtime.System<engine::SceneManager>();
  int index = ResolveScene(o.scene);
  // Going from index back to name turns a numeric choice such as "2" into the name the load needs,
  // and an empty result is how a missing scene shows.
  std::string name = engine::SceneManager::SceneNameAt(index);
  if (name.empty()) {
    std::fprintf(stderr, "worksite: no scene \"%s\" in the build list\n", o.scene.c_str());
    return 2;
  }
  if (!scenes.LoadSceneFileNow(name, index, engine::LoadSceneMode::Single)) {
    std::fprintf(stderr, "worksite: the scene \"%s\" could not be loaded\n", name.c_str());
    return 1;
  }
  engine::Log::Info("Started scene " + name + (headless ? " (headless)" : ""));

  long long frames = 0;
  auto last = std::chrono::steady_clock::now();
  // The least real time a window frame takes: a fixed step of 0.05 s gives 50000 microseconds, and
  // without one the 16667 is about a sixtieth of a second.
  const auto frameBudget = o.fixedDtGiven ? std::chrono::duration_cast<std::chrono::microseconds>(
                                                 std::chrono::duration<float>(o.fixedDt))
                                           : std::chrono::microseconds(16667);
  // Without a frame limit only a quit request ends the loop. A limit of 0 runs no frame but still
  // prints the summary.
  while (!runtime.QuitRequested() && (!o.frames || frames < *o.frames)) {
    engine::render::PumpEvents(runtime);
    // The events just pumped may have asked to quit; leaving here avoids one more step and keeps
    // the frame count exact.
    if (runtime.QuitRequested()) break;
    if (headless) {
      runtime.Step();
    } else {
      auto now = std::chrono::steady_clock::now();
      // Measured from the start of the previous pass to the start of this one, so it includes the
      // sleep as well as the work.
      float dt = std::chrono::duration<float>(now - last).count();
      last = now;
      runtime.Step(o.fixedDtGiven ? o.fixedDt : dt);
      auto spent = std::chrono::steady_clock::now() - now;
      // Only short frames are padded: a 6 ms step sleeps about 10.7 ms under the default budget, a
      // 20 ms step not at all, and the lost time is not made up later.
      if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
    }
    ++frames;
  }
  engine::Scene* active = engine::SceneManager::GetActiveScene();
  std::printf("worksite: %lld frames, %.2f s of game time, active scene %s, %zu objects\n", frames,
              runtime.Clock().time, active ? active->name().c_str() : "(none)",
              active ? active->ObjectCount() : static_cast<size_t>(0));
  return 0;
}

}  // namespace worksite
