// Focus and pause reach every awake component, and the runtime remembers them (the window reports both).
#include <gtest/gtest.h>

#include "engine/testing/RuntimeFixture.h"

namespace {

// Records focus and pause callbacks as words in one list, so a test can compare their order across
// both kinds. The test drives the runtime's setters directly and compares an awake probe, a
// sleeping one, a subscriber and the runtime's own state.
class StateProbe : public engine::Behaviour {
  ENGINE_TYPE(StateProbe, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}
  void OnApplicationFocus(bool focus) override { heard.push_back(focus ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  std::vector<std::string> heard;
};
ENGINE_TEST_TYPE(StateProbe)

class ApplicationState : public engine::testing::RuntimeFixture {};

TEST_F(ApplicationState, FocusAndPauseReachAwakeComponentsAndTheRuntime) {
  auto* probe = engine::GameObject::Create("probe")->AddComponent<StateProbe>();
  // Created inactive, so the component never wakes; its list must stay empty.
  auto* asleep = engine::GameObject::CreateInactive("asleep", nullptr)->AddComponent<StateProbe>();
  std::vector<bool> focusEvents;
  runtime().onFocus.Subscribe([&](bool f) { focusEvents.push_back(f); });
  EXPECT_TRUE(runtime().Focused());
  EXPECT_FALSE(runtime().Paused());

  // Focus and pause are separate states, each undone by its own call, and the order here is the
  // order the probe must hear.
  runtime().SetFocused(false);
  runtime().SetPaused(true);
  EXPECT_FALSE(runtime().Focused());
  EXPECT_TRUE(runtime().Paused());
  runtime().SetPaused(false);
  runtime().SetFocused(true);

  EXPECT_EQ(probe->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_TRUE(asleep->heard.empty());  // never awake: no application callbacks
  // One event per change; subscribing brought no event for the focus already held.
  EXPECT_EQ(focusEvents, (std::vector<bool>{false, true}));
  EXPECT_FALSE(runtime().Paused());
}

}  // namespace
