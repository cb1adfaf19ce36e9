// The window's focus changes reach the runtime, and minimising is a pause that restoring ends.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/render/sdl/WindowEvents.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

class WindowEvents : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video: " << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  static void Send(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }
};

TEST_F(WindowEvents, FocusAndMinimiseReachTheRuntime) {
  std::vector<std::string> heard;
  runtime().onFocus.Subscribe([&](bool f) { heard.push_back(f ? "focus" : "blur"); });
  runtime().onPause.Subscribe([&](bool p) { heard.push_back(p ? "pause" : "resume"); });
  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  Send(SDL_WINDOWEVENT_MINIMIZED);
  Send(SDL_WINDOWEVENT_MINIMIZED);  // minimised once
  engine::render::PumpEvents(runtime());
  EXPECT_FALSE(runtime().Focused());
  EXPECT_TRUE(runtime().Paused());
  Send(SDL_WINDOWEVENT_RESTORED);
  Send(SDL_WINDOWEVENT_RESTORED);  // a restore of a window that was not minimised resumes nothing
  Send(SDL_WINDOWEVENT_FOCUS_GAINED);
  engine::render::PumpEvents(runtime());
  EXPECT_TRUE(runtime().Focused());
  EXPECT_FALSE(runtime().Paused());
  EXPECT_EQ(heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

}  // namespace
