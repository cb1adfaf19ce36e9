#pragma once
// The play scene run in the test's own process, frame by frame, so a test can look at the level and press keys
// between frames as a person at the screen does (GameRunSupport.h runs the whole program from a script instead).
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/input/ui/UiInputForwarder.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/app/GameRunSupport.h"

namespace worksite::testing {

class PlaySession : public ::testing::Test {
 protected:
  // "ingame" loaded in `mode` at `level`, stepped `frameTime` seconds a frame.
  void Start(const std::string& mode, int level, float frameTime) {
    ChooseMode(dir.path(), mode, level);
    auto options = engine::testing::TestOptions(dir.path());
    options.fixedFrameTime = frameTime;
    options.headless = true;
    runtime = std::make_unique<engine::Runtime>(options);
    engine::UiInputForwarder::Install(*runtime);
    engine::render::StartBackend(*runtime, true);
    ASSERT_TRUE(runtime->System<engine::SceneManager>().LoadSceneFileNow(
        "ingame", engine::SceneManager::BuildIndexOf("ingame"), engine::LoadSceneMode::Single));
  }
  void TearDown() override { runtime.reset(); }

  bool Logged(const std::string& line) const {
    const auto entries = log.Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.text == line; });
  }
  bool LoggedStarting(const std::string& prefix) const {
    const auto entries = log.Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) { return e.text.rfind(prefix, 0) == 0; });
  }
  void ExpectNoErrors() const {
    for (const auto& e : log.Entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
  }
  // The log, when the test failed: what the level said shows what went wrong.
  void DumpLogOnFailure() const {
    if (HasFailure())
      for (const auto& e : log.Entries()) std::cerr << e.text << "\n";
  }

  engine::LogCapture log{true};
  engine::testing::TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace worksite::testing
