// Systems are made on first use, once per runtime, and looked up by a slot per type: each runtime must keep its
// own, and one type's slot must never answer for another.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {
namespace {

struct CountingSystem : RuntimeSystem {
  explicit CountingSystem(Runtime& r) : runtime(&r) {}
  Runtime* runtime;
  int frames = 0;
  void AfterUpdate() override { ++frames; }
};

struct OtherSystem : RuntimeSystem {
  explicit OtherSystem(Runtime&) {}
};

class RuntimeSystems : public testing::RuntimeFixture {};

TEST_F(RuntimeSystems, MadeOnceOnFirstUseAndKeptPerRuntime) {
  EXPECT_EQ(runtime().FindSystem<CountingSystem>(), nullptr);
  CountingSystem& made = runtime().System<CountingSystem>();
  EXPECT_EQ(made.runtime, &runtime());
  EXPECT_EQ(&runtime().System<CountingSystem>(), &made);
  EXPECT_EQ(runtime().FindSystem<CountingSystem>(), &made);
  EXPECT_EQ(runtime().FindSystem<OtherSystem>(), nullptr) << "another type's slot is its own";
  Step(3);
  EXPECT_EQ(made.frames, 3) << "a made system takes part in the frame";

  // A new runtime starts without the old one's systems and makes its own.
  Restart();
  EXPECT_EQ(runtime().FindSystem<CountingSystem>(), nullptr);
  CountingSystem& again = runtime().System<CountingSystem>();
  EXPECT_EQ(again.runtime, &runtime());
  EXPECT_EQ(again.frames, 0);
  OtherSystem& other = runtime().System<OtherSystem>();
  EXPECT_NE(static_cast<void*>(&other), static_cast<void*>(&again));
  EXPECT_EQ(runtime().FindSystem<CountingSystem>(), &again);
}

}  // namespace
}  // namespace engine
