// Delayed calls by method name and routines, against the time scale and the owner's life.
#include <gtest/gtest.h>

#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

using engine::GameObject;

// Drives delayed calls and routines on a counting behaviour by moving time forward in measured
// amounts and reading its counters. Counter registers Tick and Waiter by name in Reflect, so
// Invoke, InvokeRepeating and StartCoroutine can find them from a string. Waiter suspends on a
// game-time wait, a real-time wait and a nested routine in turn and raises a counter after each,
// so the counters show how far it got. Advance takes real seconds, and the time scale decides how
// much game time they give.
struct Counter : engine::Behaviour {
  ENGINE_TYPE(Counter, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Method("Tick", &Counter::Tick);
    t.Method("Waiter", &Counter::Waiter);
  }
  virtual void Tick() { ++ticks; }
  engine::Routine Waiter() {
    co_await engine::Seconds{1.0f};
    ++afterScaled;
    co_await engine::RealSeconds{0.5f};
    ++afterReal;
    co_await Nested();
    ++afterNested;
  }
  engine::Routine Nested() {
    co_await engine::NextFrame{};
    ++nested;
  }
  int ticks = 0, afterScaled = 0, afterReal = 0, nested = 0, afterNested = 0;
};
ENGINE_TEST_TYPE(Counter)

struct DerivedCounter : Counter {
  ENGINE_TYPE(DerivedCounter, Counter)
 public:
  // Registers nothing: "Tick" is found through Counter's entry, and a pointer to a virtual method
  // still calls the override below.
  static void Reflect(engine::TypeInfo&) {}
  void Tick() override { ticks += 10; }
};
ENGINE_TEST_TYPE(DerivedCounter)

class DelayedCalls : public engine::testing::RuntimeFixture {};

TEST_F(DelayedCalls, InvokeCountsGameTimeAndReachesTheOverride) {
  auto* c = GameObject::Create("x")->AddComponent<DerivedCounter>();
  c->Invoke("Tick", 0.5f);
  Advance(0.45f);
  EXPECT_EQ(c->ticks, 0);
  Advance(0.1f);
  EXPECT_EQ(c->ticks, 10) << "the most derived override runs";
  EXPECT_FALSE(c->IsInvoking("Tick"));
}

// Expected ticks are the calls due within realSeconds * scale game seconds: 2.5 s at 0.5 gives
// 1.25 s, which holds the calls at 0.2 and 1.2 but not the one at 2.2.
struct ScaleCase {
  float scale;
  float realSeconds;
  int expectedTicks;
};
class InvokeAtScale : public engine::testing::RuntimeFixture, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(InvokeAtScale, RepeatingCallFollowsScaledTime) {
  auto* c = GameObject::Create("x")->AddComponent<Counter>();
  engine::Time::SetTimeScale(GetParam().scale);
  c->InvokeRepeating("Tick", 0.2f, 1.0f);  // at 0.2 s, then every second
  Advance(GetParam().realSeconds);
  EXPECT_EQ(c->ticks, GetParam().expectedTicks);
}

INSTANTIATE_TEST_SUITE_P(Scales, InvokeAtScale,
                         ::testing::Values(ScaleCase{1.0f, 2.5f, 3}, ScaleCase{0.5f, 2.5f, 2},
                                           ScaleCase{0.0f, 10.0f, 0}));

TEST_F(DelayedCalls, InvokesKeepRunningWhileInactiveAndStopWhenDestroyed) {
  auto* g = GameObject::Create("x");
  auto* c = g->AddComponent<Counter>();
  c->InvokeRepeating("Tick", 0.1f, 0.1f);
  g->SetActive(false);
  // Calls fall due at 0.1, 0.2 and 0.3 s; the 0.05 s margin keeps frame rounding from changing the
  // count.
  Advance(0.35f);
  EXPECT_EQ(c->ticks, 3);
  c->CancelInvoke("Tick");
  Advance(0.3f);
  EXPECT_EQ(c->ticks, 3);
  c->InvokeRepeating("Tick", 0.1f, 0.1f);
  engine::Destroy(g);
  // Destroy waits for the end of the frame, so the repeating call is dropped only once a frame has
  // run.
  Step();
  EXPECT_EQ(runtime().PendingInvokeCount(), 0u);
}

TEST_F(DelayedCalls, InvokeOfAnUnknownMethodIsAnError) {
  auto* c = GameObject::Create("x")->AddComponent<Counter>();
  c->Invoke("Nope", 0.1f);
  // No time has passed since Invoke: the name is looked up at the call, not when the delay ends.
  EXPECT_TRUE(Log().Contains("Trying to Invoke method: Counter.Nope couldn't be called."));
}

TEST_F(DelayedCalls, RoutineWaitsScaledRealAndNested) {
  auto* c = GameObject::Create("x")->AddComponent<Counter>();
  c->StartCoroutine("Waiter");
  engine::Time::SetTimeScale(0.5f);
  Advance(1.9f);
  EXPECT_EQ(c->afterScaled, 0) << "one game second takes two real seconds at 0.5";
  // Now 2.05 real seconds, or 1.025 game seconds. The 0.5 s real-time wait starts within this
  // stretch, so the 0.55 s below covers it.
  Advance(0.15f);
  EXPECT_EQ(c->afterScaled, 1);
  engine::Time::SetTimeScale(0.0f);
  Advance(0.55f);
  EXPECT_EQ(c->afterReal, 1) << "real-time waits ignore the scale";
  Step(2);
  EXPECT_EQ(c->nested, 1);
  EXPECT_EQ(c->afterNested, 1);
  EXPECT_EQ(runtime().RunningRoutineCount(), 0u);
}

TEST_F(DelayedCalls, ScaledWaitNeverEndsAtScaleZero) {
  auto* c = GameObject::Create("x")->AddComponent<Counter>();
  engine::Time::SetTimeScale(0.0f);
  c->StartCoroutine(c->Waiter());
  Advance(5.0f);
  EXPECT_EQ(c->afterScaled, 0);
}

TEST_F(DelayedCalls, RoutinesEndOnDeactivateAndDestroyWithoutResuming) {
  auto* g = GameObject::Create("x");
  auto* c = g->AddComponent<Counter>();
  c->StartCoroutine(c->Waiter());
  EXPECT_EQ(runtime().RunningRoutineCount(), 1u);
  g->SetActive(false);
  EXPECT_EQ(runtime().RunningRoutineCount(), 0u);
  g->SetActive(true);
  Advance(2.0f);
  EXPECT_EQ(c->afterScaled, 0) << "a deactivated routine does not come back";

  c->StartCoroutine(c->Waiter());
  c->SetEnabled(false);  // disabling the behaviour alone keeps it running
  Advance(1.1f);
  EXPECT_EQ(c->afterScaled, 1);
  // At 1.1 s Waiter is past its first wait but still in the 0.5 s real-time one, so the destroy
  // catches it suspended.
  engine::Destroy(c);
  Step();
  EXPECT_EQ(runtime().RunningRoutineCount(), 0u);
}

TEST_F(DelayedCalls, StartingARoutineOnAnInactiveObjectIsAnError) {
  auto* g = GameObject::Create("x");
  auto* c = g->AddComponent<Counter>();
  g->SetActive(false);
  EXPECT_FALSE(c->StartCoroutine(c->Waiter()));
  EXPECT_TRUE(Log().Contains("is inactive"));
}

}  // namespace
