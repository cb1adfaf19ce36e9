// Scripted motions: steps one after another (an instant step goes on in the same call), a run that cannot be
// restarted while it runs, the reversed order with its parallel entries, nested sequences restarted; and the
// percentage control over a group of joints.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/vehicles/joints/JointFixture.h"
#include "vehicles/joints/JointItemSequenceAction.h"
#include "vehicles/joints/JointItemTargetPercentControl.h"
#include "vehicles/joints/RotateLocalItem.h"

namespace joints_test {
namespace {

// Makes one entry of a sequence: bring the joint to a percentage of its range in the given
// seconds. The tests below list such entries as steps or put them into parallel actions.
JointItemConfigure Move(JointItem* joint, float percent, float seconds) {
  JointItemConfigure move;
  move.item = joint;
  move.targetPercent = percent;
  move.targetTime = seconds;
  return move;
}

class SequenceTest : public JointFixture {
 protected:
  // All three joints rest at 0 of 0 to 10, so a target of 0 % is met from the start and any other
  // has to be travelled. The counters tell how often a run began and finished.
  void SetUp() override {
    JointFixture::SetUp();
    first = MakeJoint("Outrigger", 0, 10, 1);
    second = MakeJoint("Arm", 0, 10, 1);
    third = MakeJoint("Cord", 0, 10, 1);
    sequence = engine::GameObject::Create("Unfold")->AddComponent<JointItemSequenceAction>();
    sequence->begineEvent.AddListener([this] { ++begun; });
    sequence->finishEvent.AddListener([this] { ++finished; });
  }
  // Steps until the joint comes to rest (at most `frames`).
  void StepUntilAtRest(JointItem* joint, int frames = 600) {
    // A direction of 0 means at rest, so a joint that hasn't been started returns without a frame.
    // The bound keeps a motion that never ends from hanging the test; the checks after the call
    // then show it.
    for (int i = 0; i < frames && joint->actionDirection != 0; ++i) Step();
  }
  MoveLocalItem* first = nullptr;
  MoveLocalItem* second = nullptr;
  MoveLocalItem* third = nullptr;
  JointItemSequenceAction* sequence = nullptr;
  int begun = 0;
  int finished = 0;
};

// The middle step asks for 0 %, where its joint already is. It must not cost a frame of its own,
// so the third step starts in the same frame in which the first one ends.
TEST_F(SequenceTest, AStepAlreadyAtItsTargetGoesOnWithinTheSameCall) {
  sequence->sequenceAction = {Move(first, 100, 0.5f), Move(second, 0, 0.5f), Move(third, 100, 0.5f)};
  int calls = 0;
  sequence->BeginSequenceAction([&] { ++calls; });
  EXPECT_EQ(begun, 1);
  EXPECT_TRUE(sequence->inSequenceActionState);
  EXPECT_EQ(third->actionDirection, 0);
  StepUntilAtRest(first);
  // The frame the first step completed, the second completed at once and the third is under way.
  EXPECT_EQ(sequence->currentActionList.size(), 2u);
  EXPECT_EQ(third->actionDirection, 1);
  EXPECT_EQ(finished, 0);
  StepUntilAtRest(third);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(sequence->inSequenceActionState);
  EXPECT_FLOAT_EQ(first->GetCurrentValue(), 10);
  EXPECT_FLOAT_EQ(second->GetCurrentValue(), 0);
  EXPECT_FLOAT_EQ(third->GetCurrentValue(), 10);
}

// At the end of a run the finish event comes first, while the run still counts as running, then
// the state is cleared, and the callback comes last. A start from the event is therefore dropped
// together with its callback, and one from the callback is accepted.
TEST_F(SequenceTest, ARestartWhileRunningIsIgnoredAndOnlyTheCallBackCanRestart) {
  sequence->sequenceAction = {Move(first, 100, 0.25f), Move(second, 100, 0.25f)};
  int firstCalls = 0, secondCalls = 0;
  sequence->finishEvent.AddListener([&] {
    sequence->BeginSequenceAction([&] { ++secondCalls; });  // still running while the event runs
  });
  sequence->BeginSequenceAction([&] {
    ++firstCalls;
    // The new run is given no callback, so the count stays at 1 although a second run ends.
    if (firstCalls == 1) sequence->BeginSequenceAction();  // the callback may start a new run
  });
  sequence->BeginSequenceAction([&] { ++secondCalls; });
  EXPECT_EQ(begun, 1);
  Advance(1);
  EXPECT_EQ(secondCalls, 0);
  EXPECT_EQ(firstCalls, 1);
  // The run the callback started: every joint is already at its target, so it ends at once, without a callback.
  EXPECT_EQ(begun, 2);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(sequence->inSequenceActionState);
}

// Reversing changes the order of the steps, not where they go: the outrigger still stops at 50 %,
// which is 5. Its parallel entry has to move along with it, or the support would start beside the
// cord.
TEST_F(SequenceTest, ReversedStepsKeepTheirOwnTargetsAndParallelEntries) {
  auto* beside = MakeJoint("Support", 0, 10, 1);
  sequence->sequenceAction = {Move(first, 50, 0.25f), Move(second, 100, 0.25f), Move(third, 100, 0.25f)};
  JointItemParallelAction parallel;
  parallel.parallelAction = {Move(beside, 100, 0.1f)};
  sequence->sequenceActionSynchronization = {parallel};
  // One parallel entry stands against three steps. The list is filled up to three before it is
  // turned round, so the entry at index 0 ends up at index 2, next to its step.
  sequence->ReverseSequence();
  ASSERT_EQ(sequence->sequenceActionSynchronization.size(), 3u);

  sequence->BeginSequenceAction();
  EXPECT_EQ(third->actionDirection, 1);
  EXPECT_EQ(second->actionDirection, 0);
  StepUntilAtRest(third);
  EXPECT_EQ(beside->actionDirection, 0);
  EXPECT_EQ(second->actionDirection, 1);
  StepUntilAtRest(second);
  // The parallel entry went with its step, now the last one.
  EXPECT_EQ(beside->actionDirection, 1);
  EXPECT_EQ(first->actionDirection, 1);
  StepUntilAtRest(first);
  EXPECT_FLOAT_EQ(first->GetCurrentValue(), 5);
  EXPECT_FLOAT_EQ(beside->GetCurrentValue(), 10);
  ASSERT_EQ(sequence->currentActionList.size(), 3u);
  EXPECT_EQ(sequence->currentActionList[0].Get(), third);
  EXPECT_EQ(sequence->currentActionList[2].Get(), first);
  EXPECT_EQ(finished, 1);
}

// The state is set on starting and cleared when a last step completes. With no step that never
// happens, so the sequence stays busy and turns away later starts as well: begun remains 1.
TEST_F(SequenceTest, WithoutStepsARunNeverEnds) {
  int calls = 0;
  sequence->BeginSequenceAction([&] { ++calls; });
  Step(60);
  EXPECT_TRUE(sequence->inSequenceActionState);
  sequence->BeginSequenceAction();
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(calls, 0);
}

// The blank second step can't report completion. The first joint finishes after 0.1 s, and the run
// then stays there with the third joint untouched.
TEST_F(SequenceTest, AStepWithoutAJointHoldsTheRun) {
  sequence->sequenceAction = {Move(first, 100, 0.1f), JointItemConfigure{}, Move(third, 100, 0.1f)};
  sequence->BeginSequenceAction();
  Advance(1);
  EXPECT_TRUE(sequence->inSequenceActionState);
  EXPECT_FLOAT_EQ(third->GetCurrentValue(), 0);
}

// Starting a nested sequence from a parallel entry differs from a direct call, which a running
// sequence ignores: here it begins anew, and nestedBegun goes from 1 to 2. The nested move takes 5
// s, so it is still running long after the outer run has finished.
TEST_F(SequenceTest, AParallelEntryRestartsARunningNestedSequence) {
  auto* nested = engine::GameObject::Create("Hatch")->AddComponent<JointItemSequenceAction>();
  int nestedBegun = 0;
  nested->begineEvent.AddListener([&] { ++nestedBegun; });
  nested->sequenceAction = {Move(third, 100, 5)};
  nested->BeginSequenceAction();
  JointItemParallelAction parallel;
  parallel.sequenceAction = nested;
  sequence->sequenceAction = {Move(first, 100, 0.1f)};
  sequence->sequenceActionSynchronization = {parallel};
  sequence->BeginSequenceAction();
  EXPECT_EQ(nestedBegun, 2);
  EXPECT_TRUE(nested->inSequenceActionState);
  Advance(0.5f);
  EXPECT_EQ(finished, 1);  // nobody waits for the parallel entry
  EXPECT_TRUE(nested->inSequenceActionState);
}

// --- Percentage control ----------------------------------------------------------------------------------------

class PercentControlTest : public JointFixture {
 protected:
  // A rig of a lift (0 to 10) and a tilt (0 to 90 degrees) under one control, woken with `startPercent`.
  void MakeRig(float startPercent) {
    auto* root = engine::GameObject::Create("Rig");
    // The rig is inactive while it is put together, so that the control wakes with its list, its
    // start percentage and the joints' limits already in place.
    root->SetActive(false);
    auto* liftObject = engine::GameObject::Create("Lift");
    liftObject->transform()->SetParent(root->transform());
    lift = liftObject->AddComponent<MoveLocalItem>();
    lift->actionLimit = {0, 10};
    lift->actionSpeed = 6;
    auto* tiltObject = engine::GameObject::Create("Tilt");
    tiltObject->transform()->SetParent(root->transform());
    tilt = tiltObject->AddComponent<RotateLocalItem>();
    tilt->actionLimit = {0, 90};
    tilt->actionSpeed = 30;
    tilt->xAxis = true;
    control = root->AddComponent<JointItemTargetPercentControl>();
    control->targetPercentValue = startPercent;
    control->itemList = {lift, tilt};
    root->SetActive(true);
  }
  MoveLocalItem* lift = nullptr;
  RotateLocalItem* tilt = nullptr;
  JointItemTargetPercentControl* control = nullptr;
};

// Waking puts the joints straight at 30 %, 3 of 10 and 27 of 90. Later changes of the target
// percentage are noticed on the next frame and handed to each joint as a value in its own range.
TEST_F(PercentControlTest, JointsJumpToTheStartPercentageThenSeekTogether) {
  MakeRig(30);
  EXPECT_FLOAT_EQ(lift->GetCurrentValue(), 3);
  EXPECT_FLOAT_EQ(lift->transform()->localPosition().z, 3);
  EXPECT_FLOAT_EQ(tilt->GetCurrentValue(), 27);
  EXPECT_FLOAT_EQ(control->currentPercentValue, 0);

  control->targetPercentValue = 50;
  Step();
  EXPECT_FLOAT_EQ(control->currentPercentValue, 50);
  EXPECT_FLOAT_EQ(lift->targetValue, 5);
  EXPECT_FLOAT_EQ(tilt->targetValue, 45);
  EXPECT_EQ(lift->actionDirection, 1);
  // They start together but arrive at their own speeds: the lift needs 2 / 6, about 0.33 s, and
  // the tilt 18 / 30 = 0.6 s.
  Advance(1);
  EXPECT_FLOAT_EQ(lift->GetCurrentValue(), 5);
  EXPECT_FLOAT_EQ(tilt->GetCurrentValue(), 45);
  EXPECT_NEAR(tilt->transform()->localEulerAngles().x, 45, 1e-3);
}

TEST_F(PercentControlTest, ImmediateControlJumps) {
  MakeRig(0);
  // Emptied first, so that the two entries counted below can only come from the search.
  control->itemList.clear();
  control->GetJointItems();  // every joint on the rig and below it
  ASSERT_EQ(control->itemList.size(), 2u);
  control->immediatelyFlag = true;
  control->targetPercentValue = 80;
  Step();
  EXPECT_FLOAT_EQ(lift->GetCurrentValue(), 8);
  EXPECT_FLOAT_EQ(tilt->GetCurrentValue(), 72);
  EXPECT_EQ(lift->actionDirection, 0);
}

// SetSpeedByTime gives each joint the speed that covers its whole range in the given time, 10 / 2
// = 5 and 90 / 2 = 45, so joints of different ranges stay at the same percentage. A stop leaves
// them where they are, and a second jog goes on from there.
TEST_F(PercentControlTest, ButtonsJogToTheLimitsAndStop) {
  MakeRig(0);
  control->SetSpeedByTime(2);
  EXPECT_FLOAT_EQ(lift->actionSpeed, 5);
  EXPECT_FLOAT_EQ(tilt->actionSpeed, 45);
  control->SetActionDirection(1);
  Advance(1);
  control->SetActionDirection(0);
  EXPECT_EQ(lift->actionDirection, 0);
  EXPECT_EQ(tilt->actionDirection, 0);
  // Half the range after one of two seconds; the tolerance allows for about one frame, 5 / 60 =
  // 0.083.
  EXPECT_NEAR(lift->GetCurrentValue(), 5, 0.1f);
  control->SetActionDirection(1);
  Advance(2);
  EXPECT_FLOAT_EQ(lift->GetCurrentValue(), 10);
  EXPECT_FLOAT_EQ(tilt->GetCurrentValue(), 90);
}

struct SliderCase {
  const char* what;
  bool reverse;
  float requested;
};

class SliderControl : public PercentControlTest, public ::testing::WithParamInterface<SliderCase> {};

// The slider handler only stores the requested percentage. The joints follow when the control next
// updates, here in a single frame because immediatelyFlag makes them jump.
TEST_P(SliderControl, RequestsTheSliderValueOnTheNextFrame) {
  MakeRig(0);
  control->immediatelyFlag = true;
  control->reverseSliderValue = GetParam().reverse;
  auto* sliderObject = engine::GameObject::Create("LiftSlider");
  sliderObject->AddComponent<engine::RectTransform>();
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  slider->SetMaxValue(100);
  slider->SetValue(30);
  control->OnSliderValueControl(slider);
  EXPECT_FLOAT_EQ(control->targetPercentValue, GetParam().requested);
  EXPECT_FLOAT_EQ(lift->GetCurrentValue(), 0);
  Step();
  EXPECT_FLOAT_EQ(lift->GetCurrentValue(), GetParam().requested / 10);
}

// Reversed, 30 on a slider of 0 to 100 asks for 70, which puts the lift at 7 instead of 3.
INSTANTIATE_TEST_SUITE_P(Table, SliderControl,
                         ::testing::Values(SliderCase{"AsIs", false, 30}, SliderCase{"Reversed", true, 70}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace joints_test
