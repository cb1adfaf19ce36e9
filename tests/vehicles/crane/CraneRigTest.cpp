// The crane rig: input cleaning, the cord limits, the held arm at a cord limit, the switches between driving and
// crane work, and the motor sound.
#include <gtest/gtest.h>

#include <cmath>

#include "core/hub/TimeManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "tests/vehicles/crane/CraneFixture.h"

namespace crane_test {
namespace {

using engine::Vector2;

class CraneRigTest : public CraneFixture {};

TEST_F(CraneRigTest, InputIsCleanedToOneDominantJointPerPair) {
  struct Case {
    Vector2 in, out;
  };
  const Case cases[] = {{{0.005f, 0.6f}, {0, 0.6f}},
                        {{0.6f, 0.5f}, {0.6f, 0.5f}},
                        {{0.9f, 0.5f}, {0.9f, 0}},
                        {{0.2f, -0.9f}, {0, -0.9f}},
                        {{0.009f, 0.009f}, {0, 0}}};
  Unfold();
  for (const Case& c : cases) {
    Hold("CraneHorizontal", c.in.x);
    Hold("CraneArmVertical", c.in.y);
    // Called directly instead of through a step, so each case is judged right after its own input.
    crane->UpdateControl();
    EXPECT_EQ(crane->craneRotationInput, c.out) << c.in.x << ", " << c.in.y;
  }
}

TEST_F(CraneRigTest, APositiveCordAxisShortensTheCordAndAnUnnamedAxisKeepsTheLastInput) {
  Unfold();
  const float before = cord->GetCurrentValue();
  Hold("CraneCordVertical", 1);
  Step(10);
  // The sign turns round because the cord's value is a length: pushing the axis up has to make it
  // smaller.
  EXPECT_FLOAT_EQ(crane->handerStretchInput.y, -1);
  EXPECT_LT(cord->GetCurrentValue(), before);
  crane->craneCordAxisName.clear();
  // The axis goes to 0 while the crane no longer has a name to read it by, so the -1 below can
  // only be the input left from before.
  Hold("CraneCordVertical", 0);
  Step();
  EXPECT_FLOAT_EQ(crane->handerStretchInput.y, -1);
}

TEST_F(CraneRigTest, TheCordLimitsFollowTheArmTipAndTheHangingCargo) {
  struct Case {
    float tipHeight, arm;
    bool cargo;
    float max, min;
  };
  // Cargo of height 2.5 and length 6; without it the minimum is the authored 1.
  const Case cases[] = {
      {12, 30, true, 9.49f, std::tan(30 * 3.14159265f / 180) * 4}, {12, 30, false, 11.99f, 1}, {5, 0, true, 2.49f, 0}};
  CargoBox* cargo = MakeCargo({0, 0, 20}, {2, 2.5f, 6});
  for (const Case& c : cases) {
    arm->SetCurrentValue(c.arm);
    // The tip is placed after the arm has its value, since it hangs under the arm and would be
    // moved by its turning.
    crane->discArmConnectTarget->SetPosition({0, c.tipHeight, 0});
    hook->currentCargo = c.cargo ? engine::Ref<CargoBox>(cargo) : nullptr;
    crane->CaculateCordLengthLimit();
    EXPECT_NEAR(crane->discCrodLimit.y, c.max, 1e-4) << c.tipHeight;
    EXPECT_NEAR(crane->discCrodLimit.x, c.min, 1e-4) << c.tipHeight;
  }
}

TEST_F(CraneRigTest, AtACordLimitTheCordJumpsBackAndTheArmHoldsForThatFrame) {
  Unfold();
  crane->UpdateControl();
  // The cord is put 3 beyond its maximum. The first update brings it back and holds the arm
  // although its axis stays at -1; the second finds the cord within its limits and lets the same
  // input through.
  cord->SetCurrentValue(crane->discCrodLimit.y + 3);
  Hold("CraneArmVertical", -1);
  crane->UpdateControl();
  EXPECT_NEAR(cord->GetCurrentValue(), crane->discCrodLimit.y, 1e-4);
  EXPECT_EQ(arm->actionDirection, 0);
  crane->UpdateControl();
  EXPECT_EQ(arm->actionDirection, -1) << "the cord is back within its limits";

  // Lowering the cord past its maximum puts it back and stops it.
  Hold("CraneArmVertical", 0);
  Hold("CraneCordVertical", -1);
  cord->SetCurrentValue(crane->discCrodLimit.y + 1);
  crane->UpdateControl();
  EXPECT_NEAR(cord->GetCurrentValue(), crane->discCrodLimit.y, 1e-4);
  EXPECT_EQ(cord->actionDirection, 0);
}

TEST_F(CraneRigTest, TheHookTrailsTheCordEnd) {
  Unfold();
  engine::Transform* end = cord->transform();
  Step(120);
  EXPECT_LT(engine::Vector3::Distance(hook->transform()->position(), end->position()), 0.05f);
  // The cord's end jumps by 2 at once. A gap still above 1 after one step means that the hook has
  // made up less than half of it.
  cord->SetCurrentValue(cord->GetCurrentValue() + 2);
  Step();
  const float gap = engine::Vector3::Distance(hook->transform()->position(), end->position());
  EXPECT_GT(gap, 1.0f) << "smoothed, not snapped";
}

TEST_F(CraneRigTest, SwitchingUnfoldsAndFoldsWithTheTruckHeldAndItsUpperPartRestored) {
  const engine::Vector3 localBefore = upper->transform()->localPosition();
  int calls = 0;
  crane->ChangeControl(true, [&] { ++calls; });
  EXPECT_FALSE(car->canControl) << "the truck stands while the crane works";
  EXPECT_EQ(upper->transform()->parent(), nullptr) << "detached from the truck's physics";
  ASSERT_NE(crane->craneRigid.Get(), nullptr);
  EXPECT_EQ(crane->craneRigid->constraints(), engine::RigidbodyConstraints::FreezeAll);
  EXPECT_TRUE(crane->IsCraneInProsess());
  // Ends with the callback or after 300 steps, so a sequence that gets stuck fails at the count
  // below.
  for (int i = 0; i < 300 && calls == 0; ++i) Step();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(crane->inOpenState);
  EXPECT_FALSE(crane->IsCraneInProsess());
  // The unfold sequence sends the body to 50 percent of its 360 degrees.
  EXPECT_NEAR(body->GetCurrentValue(), 180, 1e-3);

  // Already open: only the flag and the callback.
  crane->ChangeControl(true, [&] { ++calls; });
  // There is no step in between: with the crane already open the callback runs inside the call
  // itself.
  EXPECT_EQ(calls, 2);

  crane->ChangeControl(false, [&] { ++calls; });
  // The open flag falls and the upper part is back on the truck before the fold sequence has taken
  // a step. Only the callback and the driving control wait for its end.
  EXPECT_FALSE(crane->inOpenState);
  EXPECT_EQ(upper->transform()->parent(), truck->transform());
  EXPECT_EQ(upper->transform()->localPosition(), localBefore);
  for (int i = 0; i < 300 && calls == 2; ++i) Step();
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(crane->canControl);
  EXPECT_TRUE(car->canControl) << "driving comes back with the callback";

  // A second unfold remembers nothing new and folds back to the same pose; a fold asked for without a callback
  // leaves the truck without driving control.
  crane->ChangeControl(true, nullptr);
  for (int i = 0; i < 300 && !crane->inOpenState; ++i) Step();
  crane->CloseHanders();
  // There is no callback to count here, so the loop watches the crane's own control flag, which
  // drops when the fold is done.
  for (int i = 0; i < 300 && crane->canControl; ++i) Step();
  EXPECT_EQ(upper->transform()->localPosition(), localBefore);
  EXPECT_FALSE(car->canControl) << "without a callback the truck stays without driving control";
}

TEST_F(CraneRigTest, SwitchingBackWithCargoDropsItFirst) {
  Unfold();
  CargoBox* cargo = MakeCargo({0, 0, 20}, {2, 2.5f, 6});
  // The cargo is hung on directly, without a sensor report. The checks follow the switch with no
  // step between, so the drop has to happen within ChangeControl.
  hook->currentCargo = cargo;
  hook->DoAttact();
  crane->ChangeControl(false, nullptr);
  EXPECT_FALSE(hook->currentCargo);
  EXPECT_EQ(cargo->transform()->parent(), nullptr);
  EXPECT_NE(cargo->GetComponent<engine::Rigidbody>(), nullptr) << "it falls";
  EXPECT_TRUE(cargo->isAlone);
}

TEST_F(CraneRigTest, TheMotorRunsOnlyWhileTheCraneMovesInARunningLevelAtATenthOfTimeOrMore) {
  auto* motor = truck->AddComponent<engine::AudioSource>();
  motor->clip = engine::AudioClip::Create("motor", 800, 1, 8000);
  // Looped, so the sound cannot stop merely because the clip has run out.
  motor->loop = true;
  crane->moveSound = motor;
  Unfold();
  // The axis stays held through all the cases, so the crane keeps being asked to move and only the
  // time scale and the level's state decide about the sound.
  Hold("CraneHorizontal", 1);
  struct Case {
    float scale;
    bool running, plays;
  };
  const Case cases[] = {{1, true, true}, {0.1f, true, true}, {0.09f, true, false}, {1, false, false}};
  for (const Case& c : cases) {
    TimeManager::scale(c.scale);
    level.running = c.running;
    Step(3);
    EXPECT_EQ(motor->isPlaying(), c.plays) << c.scale << (c.running ? " running" : " stopped");
  }
  // Both other conditions are put back first, which leaves the missing input as the only reason
  // for silence.
  TimeManager::scale(1);
  level.running = true;
  Hold("CraneHorizontal", 0);
  Step(3);
  EXPECT_FALSE(motor->isPlaying()) << "standing still";
}

}  // namespace
}  // namespace crane_test
