// Single joints: the percentage mapping, the comparison, targets, directions, stepping, the clocks, the full-circle
// rotation, sub-joint counting and the item kinds that measure (line, scale).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/runtime/Time.h"
#include "tests/vehicles/joints/JointFixture.h"
#include "vehicles/joints/LineItem.h"
#include "vehicles/joints/RotateLocalItem.h"
#include "vehicles/joints/ScaleLocalItem.h"
#include "vehicles/joints/TowardSupportItem.h"

namespace joints_test {
namespace {

// Drives single joints through their public calls and whole frames, and compares value, direction,
// completions and transform with figures worked out by hand. The tables cover the pure mappings
// and the decisions taken at the moment of a call; the other tests step frames to see how a motion
// ends. A joint's value, its direction and its target are the shared state: a seek ends by setting
// the direction to 0 and calling the callback, while a jog towards kFar has no reachable target
// and runs until it is stopped.
class JointTest : public JointFixture {};

// --- Percentages -----------------------------------------------------------------------------------------------

struct PercentCase {
  // Becomes the last part of the test's name, so it must be unique within its table and hold only
  // letters, digits and underscores, as gtest requires.
  const char* what;
  float low, high, value;
  float percent;
};

class PercentFromValue : public JointTest, public ::testing::WithParamInterface<PercentCase> {};

// The percentage is cut, not rounded, so that 100 means the limit has been reached: 9.9999 of 0 to
// 10 is 99.999 % and reads 99.99, where rounding would give 100. The direction checks rely on this
// difference.
TEST_P(PercentFromValue, TruncatesToTwoDecimals) {
  const PercentCase& c = GetParam();
  auto* joint = MakeJoint("Joint", c.low, c.high, 1);
  EXPECT_FLOAT_EQ(joint->GetPercentFromValue(c.value), c.percent);
}

// Values outside the range are clamped first, so -3 reads 0 and 12 reads 100. With a negative low
// limit the distance from that limit counts: 0 in -2 to 2 is 2 of 4, or 50. Equal limits would
// divide by zero and read 0 instead.
INSTANTIATE_TEST_SUITE_P(
    Table, PercentFromValue,
    ::testing::Values(PercentCase{"LowLimit", 0, 10, 0, 0}, PercentCase{"HighLimit", 0, 10, 10, 100},
                      PercentCase{"Middle", 0, 10, 5, 50},
                      PercentCase{"JustShortOfHighReads9999", 0, 10, 9.9999f, 99.99f},
                      PercentCase{"TruncatedNotRounded", 0, 10, 3.33339f, 33.33f},
                      PercentCase{"BelowRangeIsZero", 0, 10, -3, 0}, PercentCase{"AboveRangeIsHundred", 0, 10, 12, 100},
                      PercentCase{"NegativeLowLimit", -2, 2, 0, 50}, PercentCase{"EqualLimitsReadZero", 5, 5, 5, 0},
                      PercentCase{"EqualLimitsAnyValueZero", 5, 5, 7, 0}),
    [](const auto& info) { return std::string(info.param.what); });

struct ValueCase {
  const char* what;
  float low, high, percent;
  float value;
};

class ValueFromPercent : public JointTest, public ::testing::WithParamInterface<ValueCase> {};

// The value is the low limit plus the percentage's share of the range: 50 % of 4 to 9 is 4 + 2.5 =
// 6.5. Percentages are clamped to 0 to 100 beforehand, so 150 gives the high limit and -10 the low
// one.
TEST_P(ValueFromPercent, MapsTheClampedPercentage) {
  const ValueCase& c = GetParam();
  auto* joint = MakeJoint("Joint", c.low, c.high, 1);
  const float value = joint->GetValueFromPercent(c.percent);
  EXPECT_TRUE(std::isfinite(value));
  EXPECT_FLOAT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, ValueFromPercent,
                         ::testing::Values(ValueCase{"Quarter", 0, 8, 25, 2}, ValueCase{"Offset", 4, 9, 50, 6.5f},
                                           ValueCase{"OverHundred", 0, 10, 150, 10},
                                           ValueCase{"BelowZero", 2, 10, -10, 2},
                                           ValueCase{"EqualLimitsGiveLow", 5, 5, 50, 5},
                                           ValueCase{"EqualLimitsFullGivesLow", 5, 5, 100, 5}),
                         [](const auto& info) { return std::string(info.param.what); });

// A joint with no range completes a scripted move at its low limit and never writes NaN or infinity, even when a
// move's time sets its speed from the (zero) range.
TEST_F(JointTest, EqualLimitsCompleteAtTheLowLimitWithFiniteValues) {
  // The joint starts at 5, its only possible value, with a speed of 3 that the move is expected to
  // replace.
  auto* joint = MakeJoint("Flat", 5, 5, 3, 5);
  int fired = 0;
  JointItemConfigure move;
  move.item = joint;
  move.targetPercent = 60;
  // A range of 0 covered in 2 s makes a speed of 0. The move still completes, because 60 % of an
  // empty range is 5, where the joint already is.
  move.targetTime = 2;
  move.BeginAction([&](engine::Object*) { ++fired; });
  Step(3);
  EXPECT_EQ(fired, 1);
  EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 5);
  EXPECT_FLOAT_EQ(joint->actionSpeed, 0);
  // Equal limits read 0 %, so a finished move to 60 % doesn't read back as 60 here. Waiting for
  // the percentage to match the target would never end; the callback is what reports the end.
  EXPECT_FLOAT_EQ(joint->GetPercentValue(), 0);
  EXPECT_FALSE(joint->InActionState());
  for (float v : {joint->actionCurrentValue.x, joint->actionCurrentValue.y, joint->actionCurrentValue.z})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_TRUE(std::isfinite(joint->transform()->localPosition().z));
}

// --- Comparison ------------------------------------------------------------------------------------------------

struct CompareCase {
  const char* what;
  float current, value, speed;
  int result;
};

class Compare : public JointTest, public ::testing::WithParamInterface<CompareCase> {};

// The result is the direction to set in order to reach the value, not a plain greater or less.
// With speed -1, direction -1 raises the value, so a target of 6 seen from 5 gives -1.
TEST_P(Compare, WithinAHundredthIsEqualAndTheSpeedSignFlips) {
  const CompareCase& c = GetParam();
  auto* joint = MakeJoint("Joint", 0, 10, c.speed, c.current);
  EXPECT_EQ(joint->CompareWithCurrentValue(c.value), c.result);
}

// The margin is 0.01 on both sides: 5.009 and 4.991 equal 5, while 5.02 and 4.98 don't. A speed of
// 0 has no sign to flip with and is treated like a positive one.
INSTANTIATE_TEST_SUITE_P(Table, Compare,
                         ::testing::Values(CompareCase{"Equal", 5, 5, 1, 0},
                                           CompareCase{"WithinMarginAbove", 5, 5.009f, 1, 0},
                                           CompareCase{"WithinMarginBelow", 5, 4.991f, 1, 0},
                                           CompareCase{"Above", 5, 5.02f, 1, 1}, CompareCase{"Below", 5, 4.98f, 1, -1},
                                           CompareCase{"AboveNegativeSpeed", 5, 6, -1, -1},
                                           CompareCase{"BelowNegativeSpeed", 5, 4, -1, 1},
                                           CompareCase{"ZeroSpeedCountsAsPositive", 5, 6, 0, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

// --- Targets ---------------------------------------------------------------------------------------------------

struct TargetCase {
  const char* what;
  float speed;  // one frame's step is speed / 60
  // Set by hand before the call, to show which outcomes stop a motion already under way and which
  // leave it alone.
  int directionBefore;
  float target;
  bool immediately;
  float value;  // right after the call
  int direction;
  int completions;
};

class Targets : public JointTest, public ::testing::WithParamInterface<TargetCase> {};

// Three outcomes are possible. A target within one frame's step is taken at once and completes,
// whether or not a jump was asked for. A farther one is either jumped to without a completion or
// left for the frames to reach, with only the direction set.
TEST_P(Targets, JumpMoveOrCompleteAtOnce) {
  const TargetCase& c = GetParam();
  auto* joint = MakeJoint("Joint", 0, 10, c.speed, 2);
  joint->actionDirection = c.directionBefore;
  int completions = 0;
  // SetTargetValue takes no callback of its own, so the completion goes to whatever the joint
  // holds in this field.
  joint->endActionCallBack = [&](engine::Object* item) {
    EXPECT_EQ(item, joint);
    ++completions;
  };
  joint->SetTargetValue(c.target, c.immediately);
  EXPECT_FLOAT_EQ(joint->GetCurrentValue(), c.value);
  EXPECT_EQ(joint->actionDirection, c.direction);
  EXPECT_EQ(completions, c.completions);
  // The target is recorded in every outcome, even where the joint is already done with it.
  EXPECT_FLOAT_EQ(joint->targetValue, c.target);
}

// At speed 6 a frame's step is 0.1, so 2.05 is within reach of 2 while 7 and 0.5 are not. At speed
// 0 the step is 0 and only the comparison margin is left: 2.005 counts as equal to 2 and completes
// without the value being written, whereas 7 sets a direction that leads nowhere.
INSTANTIATE_TEST_SUITE_P(
    Table, Targets,
    ::testing::Values(TargetCase{"WithinOneStepCompletes", 6, 0, 2.05f, false, 2.05f, 0, 1},
                      TargetCase{"WithinOneStepImmediateCompletes", 6, 0, 2.05f, true, 2.05f, 0, 1},
                      TargetCase{"WithinOneStepStopsAMotion", 6, -1, 2.05f, false, 2.05f, 0, 1},
                      TargetCase{"ImmediateJumpsWithoutCompletion", 6, 0, 7, true, 7, 0, 0},
                      TargetCase{"ImmediateKeepsTheDirection", 6, -1, 7, true, 7, -1, 0},
                      TargetCase{"FarTargetStartsUp", 6, 0, 7, false, 2, 1, 0},
                      TargetCase{"FarTargetStartsDown", 6, 0, 0.5f, false, 2, -1, 0},
                      TargetCase{"NegativeSpeedReversesTheDirection", -6, 0, 7, false, 2, -1, 0},
                      TargetCase{"ZeroSpeedWithinMarginCompletesInPlace", 0, 0, 2.005f, false, 2, 0, 1},
                      TargetCase{"ZeroSpeedFarTargetMovesForEver", 0, 0, 7, false, 2, 1, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// The target is 7, five away from 2, and each frame adds 0. The joint keeps its direction and
// never reports, so whoever waits for the callback, such as a sequence, waits with it.
TEST_F(JointTest, ZeroSpeedSeekNeverEnds) {
  auto* joint = MakeJoint("Stuck", 0, 10, 0, 2);
  int completions = 0;
  joint->BeginAction(70, [&](engine::Object*) { ++completions; });
  Step(120);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(joint->actionDirection, 1);
  EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 2);
}

TEST_F(JointTest, SeekCompletesBeforeTheFinalWriteAndStopsExactlyAtTheTarget) {
  auto* joint = MakeJoint("Lift", 0, 10, 6);
  std::vector<float> seenInCallBack;
  // 50 % is 5, reached at 0.1 a frame in about 50 of the 60 frames. A callback that needs the end
  // position should use the target, since the current value is still the previous frame's.
  joint->BeginAction(50, [&](engine::Object*) { seenInCallBack.push_back(joint->GetCurrentValue()); });
  EXPECT_EQ(joint->actionDirection, 1);
  Step(60);
  ASSERT_EQ(seenInCallBack.size(), 1u);
  EXPECT_LT(seenInCallBack[0], 5.0f);  // the step's value is written after the completion
  EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 5);
  EXPECT_FLOAT_EQ(joint->transform()->localPosition().z, 5);
  EXPECT_EQ(joint->actionDirection, 0);
}

// Completing doesn't clear the callback. SetTargetValue starts a second seek without giving one,
// and the callback left by BeginAction fires for it as well, so a callback meant for a single
// motion has to allow for later ones.
TEST_F(JointTest, ACompletedTargetFiresTheLastCallBackAgain) {
  auto* joint = MakeJoint("Lift", 0, 10, 60);
  int completions = 0;
  joint->BeginAction(20, [&](engine::Object*) { ++completions; });
  Step(30);
  ASSERT_EQ(completions, 1);
  joint->SetTargetValue(8, false);
  Step(30);
  EXPECT_EQ(completions, 2);
}

// From 8 the limit is 2 away, a third of a second at speed 6. The value is held at 10 for the rest
// of the second, but kFar is never reached, so the direction stays 1 and no completion comes until
// someone stops the joint.
TEST_F(JointTest, JogClampsAtTheLimitAndNeverCompletes) {
  auto* joint = MakeJoint("Lift", 0, 10, 6, 8);
  int completions = 0;
  joint->endActionCallBack = [&](engine::Object*) { ++completions; };
  joint->SetActionDirection(1, kFar);
  EXPECT_TRUE(joint->InActionState());
  Step(60);
  EXPECT_FLOAT_EQ(joint->GetCurrentValue(), 10);
  EXPECT_EQ(joint->actionDirection, 1);
  EXPECT_FALSE(joint->InActionState());  // moving, but at its limit
  EXPECT_EQ(completions, 0);
  joint->SetActionDirection(0, kFar);
  Step();
  EXPECT_EQ(joint->actionDirection, 0);
}

// --- Directions ------------------------------------------------------------------------------------------------

struct DirectionCase {
  const char* what;
  float speed, value;
  int directionBefore;
  int requested;
  int direction;
  // False when the call leaves the earlier target in place, because the start was refused or
  // because the request was to stop.
  bool targetTaken;
};

class Directions : public JointTest, public ::testing::WithParamInterface<DirectionCase> {};

// The limit that blocks is the one the value would move towards, which depends on the direction
// and the sign of the speed together. A refused start also leaves the target untouched; the 3 set
// beforehand shows whether kFar replaced it.
TEST_P(Directions, NoStartAgainstTheLimitItSitsOn) {
  const DirectionCase& c = GetParam();
  auto* joint = MakeJoint("Joint", 0, 10, c.speed, c.value);
  joint->actionDirection = c.directionBefore;
  joint->targetValue = 3;
  joint->SetActionDirection(c.requested, kFar);
  EXPECT_EQ(joint->actionDirection, c.direction);
  EXPECT_FLOAT_EQ(joint->targetValue, c.targetTaken ? kFar : 3.0f);
}

// Being at a limit is judged by the truncated percentage: 9.9999 reads 99.99 and may still start
// upwards. With speed -1, direction 1 lowers the value and is refused at 0, and direction -1 is
// refused at 10. A joint already moving into its limit is stopped by the repeated request, and
// speed 0 is refused nowhere.
INSTANTIATE_TEST_SUITE_P(Table, Directions,
                         ::testing::Values(DirectionCase{"UpAtHundredStaysAtRest", 1, 10, 0, 1, 0, false},
                                           DirectionCase{"UpAt9999Starts", 1, 9.9999f, 0, 1, 1, true},
                                           DirectionCase{"DownAtZeroStaysAtRest", 1, 0, 0, -1, 0, false},
                                           DirectionCase{"DownAtHundredStarts", 1, 10, 0, -1, -1, true},
                                           DirectionCase{"NegativeSpeedUpAtZeroStaysAtRest", -1, 0, 0, 1, 0, false},
                                           DirectionCase{"NegativeSpeedDownAtHundredStaysAtRest", -1, 10, 0, -1, 0,
                                                         false},
                                           DirectionCase{"NegativeSpeedUpAtHundredStarts", -1, 10, 0, 1, 1, true},
                                           DirectionCase{"ZeroSpeedNeverBlocked", 0, 10, 0, 1, 1, true},
                                           DirectionCase{"StopKeepsTheTarget", 1, 5, 1, 0, 0, false},
                                           DirectionCase{"SameDirectionNewTargetTaken", 1, 5, 1, 1, 1, true},
                                           DirectionCase{"BlockedMotionStops", 1, 10, 1, 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// --- Clocks ----------------------------------------------------------------------------------------------------

TEST_F(JointTest, AtTimeScaleZeroOnlyTheRealTimeJointMoves) {
  // The three joints differ only in their clock. Each jogs at 6 a second in a range too long to
  // reach the limit, so the value shows how much time its clock has passed on.
  auto* normal = MakeJoint("Normal", 0, 100, 6);
  auto* unscaled = MakeJoint("Unscaled", 0, 100, 6);
  unscaled->updateType = JointItem::UpdateType::IgnoreTimeScale;
  auto* fixed = MakeJoint("Fixed", 0, 100, 6);
  fixed->updateType = JointItem::UpdateType::Fixed;
  for (JointItem* joint :
       {static_cast<JointItem*>(normal), static_cast<JointItem*>(unscaled), static_cast<JointItem*>(fixed)})
    joint->SetActionDirection(1, kFar);

  engine::Time::SetTimeScale(0);
  // Half a second of frames: the real-time joint gains 6 * 0.5 = 3. The other two get no time at
  // all, the fixed one because no physics step runs at scale 0.
  Step(30);
  EXPECT_FLOAT_EQ(normal->GetCurrentValue(), 0);
  EXPECT_NEAR(unscaled->GetCurrentValue(), 3, 1e-3);
  EXPECT_FLOAT_EQ(fixed->GetCurrentValue(), 0);

  engine::Time::SetTimeScale(1);
  // One more second adds 6 to each, so the real-time joint reads 3 + 6 = 9. The fixed joint may be
  // one physics step out, which is 6 * 0.02 = 0.12, hence its wider tolerance.
  Step(60);
  EXPECT_NEAR(normal->GetCurrentValue(), 6, 1e-3);
  EXPECT_NEAR(unscaled->GetCurrentValue(), 9, 1e-3);
  // Physics steps of 0.02 s: as many as a second of frames allows.
  EXPECT_NEAR(fixed->GetCurrentValue(), 6, 6 * 0.02f + 1e-3);
  EXPECT_GT(fixed->GetCurrentValue(), 0);
}

// --- Full-circle rotation --------------------------------------------------------------------------------------

class FullCircle : public JointTest {
 protected:
  // The base SetUp goes first, because it steps the frame that the joints' clock relies on.
  void SetUp() override {
    JointTest::SetUp();
    turn = MakeJoint<RotateLocalItem>("Turntable", 0, 360, 90, 350);
    turn->yAxis = true;
    // MakeJoint stored the 350 while the joint was still on its default z axis. With the axis now
    // y, the vector is written directly so that y holds the 350 and z is back at 0.
    turn->actionCurrentValue = {0, 350, 0};
  }
  RotateLocalItem* turn = nullptr;
};

// 18 degrees on from 350 is 368, which continues as 8; 18 back from 8 is -10, which continues as
// 350. The direction is kept across the wrap in both cases.
TEST_F(FullCircle, JogPastTheTopContinuesFromZero) {
  turn->SetActionDirection(1, kFar);
  // Jogging a range of exactly 360 degrees switches the limits off.
  EXPECT_TRUE(turn->unlimit);
  Step(12);  // 90 degrees a second for 0.2 s
  EXPECT_NEAR(turn->GetCurrentValue(), 8, 1e-3);
  EXPECT_NEAR(turn->transform()->localEulerAngles().y, 8, 1e-2);
  turn->SetActionDirection(-1, -kFar);
  Step(12);
  EXPECT_NEAR(turn->GetCurrentValue(), 350, 1e-3);
  EXPECT_EQ(turn->actionDirection, -1);
}

// A seek has to come to rest on its target, so BeginAction turns the endless mode off again even
// though the earlier jog had set it. The 10 degrees from 350 take about 0.11 s, and the joint ends
// on 360 and not on 0.
TEST_F(FullCircle, SeekStopsAtTheLimitWithoutWrapping) {
  turn->SetActionDirection(1, kFar);  // jogging makes it endless first
  turn->SetActionDirection(0, kFar);
  int completions = 0;
  turn->BeginAction(100, [&](engine::Object*) { ++completions; });
  EXPECT_FALSE(turn->unlimit);
  Step(60);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(turn->GetCurrentValue(), 360);
  EXPECT_EQ(turn->actionDirection, 0);
}

// Only the full 360 counts as a circle. With 359 the joint behaves like any limited one: half a
// second at 90 would carry it 45 degrees, but it is held after 9.
TEST_F(FullCircle, ARangeOtherThan360StopsAtItsLimit) {
  turn->actionLimit = {0, 359};
  turn->SetCurrentValue(350);
  turn->SetActionDirection(1, kFar);
  EXPECT_FALSE(turn->unlimit);
  Step(30);
  EXPECT_FLOAT_EQ(turn->GetCurrentValue(), 359);
}

// --- Sub-joints ------------------------------------------------------------------------------------------------

struct SubJointCase {
  const char* what;
  float ownTime, firstTime, secondTime;  // seconds for each to reach 100 %; 0: already there
};

class SubJoints : public JointTest, public ::testing::WithParamInterface<SubJointCase> {};

// Own joint and sub-joints all run to 100 %, each in its own time. The callback must come once,
// after the slowest of them, and with the owning joint as its argument even if a sub-joint was the
// last to finish.
TEST_P(SubJoints, TheCallBackWaitsForItselfAndEverySubJoint) {
  const SubJointCase& c = GetParam();
  auto make = [&](const char* name, float seconds) {
    // A range of 10 at speed 10 / seconds takes just that time. For 0 seconds the joint starts at
    // 10 instead, with an ordinary speed, which also avoids the division by zero.
    auto* joint = MakeJoint(name, 0, 10, seconds > 0 ? 10 / seconds : 6, seconds > 0 ? 0 : 10);
    return joint;
  };
  auto* own = make("Boom", c.ownTime);
  auto* first = make("Arm", c.firstTime);
  auto* second = make("Cord", c.secondTime);
  for (JointItem* sub : {static_cast<JointItem*>(first), static_cast<JointItem*>(second)}) {
    JointItemConfigure entry;
    entry.item = sub;
    entry.targetPercent = 100;
    entry.targetTime = 0;  // keep their own speeds
    own->subJointItem.push_back(entry);
  }
  std::vector<engine::Object*> calls;
  own->BeginAction(100, [&](engine::Object* item) {
    calls.push_back(item);
    for (JointItem* j : {static_cast<JointItem*>(own), static_cast<JointItem*>(first), static_cast<JointItem*>(second)})
      EXPECT_EQ(j->actionDirection, 0) << j->name() << " had not finished";  // its last value is written next
  });
  const float last = std::max({c.ownTime, c.firstTime, c.secondTime});
  if (last > 0) {
    // Looks 0.1 s before the slowest joint is due and then 0.1 s after: with 0.5, 1 and 1.5 s that
    // is no call at 1.4 s and one at 1.6 s. If all are there from the start there is no earlier
    // moment to look at.
    Advance(last - 0.1f);
    EXPECT_TRUE(calls.empty());
  }
  Advance(0.2f);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], own);
  for (JointItem* j : {static_cast<JointItem*>(own), static_cast<JointItem*>(first), static_cast<JointItem*>(second)})
    EXPECT_FLOAT_EQ(j->GetPercentValue(), 100) << j->name();
  // Further frames must not report the same motion again.
  Step(30);
  EXPECT_EQ(calls.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Orders, SubJoints,
                         ::testing::Values(SubJointCase{"OwnFirst", 0.5f, 1, 1.5f},
                                           SubJointCase{"OwnLast", 1.5f, 1, 0.5f},
                                           SubJointCase{"OwnBetween", 1, 1.5f, 0.5f},
                                           SubJointCase{"SubJointAlreadyThere", 1, 0, 0.5f},
                                           SubJointCase{"AllAlreadyThere", 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// An entry without a joint still counts as one to wait for, and nothing can ever report it
// finished. The own joint gets to 10 in about ten frames, yet the callback stays away, so lists
// must not contain blank entries.
TEST_F(JointTest, AnEmptySubJointEntryHoldsTheCallBackForEver) {
  auto* own = MakeJoint("Boom", 0, 10, 60);
  own->subJointItem.push_back(JointItemConfigure{});
  int completions = 0;
  own->BeginAction(100, [&](engine::Object*) { ++completions; });
  Step(60);
  EXPECT_FLOAT_EQ(own->GetCurrentValue(), 10);
  EXPECT_EQ(completions, 0);
}

// --- Measuring kinds -------------------------------------------------------------------------------------------

TEST_F(JointTest, LineSpreadsItsLengthOverItsSections) {
  // The limits given here are placeholders; Init works them out from the sections.
  auto* line = MakeJoint<LineItem>("Boom", 0, 0, 0);
  auto* near = MakeJoint("Section1", 0, 2, 0);
  auto* far = MakeJoint("Section2", 0, 3, 0);
  line->connectedItems = {near, far};
  line->initLength = 4;
  // The initial length plus the sections' low limits gives 4 + 0 + 0 = 4, and with their high
  // limits 4 + 2 + 3 = 9. The sections and initLength have to be set before this call.
  line->Init();
  EXPECT_FLOAT_EQ(line->actionLimit.x, 4);
  EXPECT_FLOAT_EQ(line->actionLimit.y, 9);

  auto* tip = engine::GameObject::Create("Tip");
  tip->transform()->SetPosition({0, 0, 6.5f});
  line->targetConnect = tip->transform();
  // The distance to the tip becomes the line's value: 6.5 is 2.5 into a range of 5, or 50 %. Each
  // section is then set to that same percentage of its own range, 1 of 2 and 1.5 of 3, so together
  // with the initial 4 they reach the tip.
  line->FreshItem();
  EXPECT_FLOAT_EQ(line->GetCurrentValue(), 6.5f);
  EXPECT_FLOAT_EQ(line->GetPercentValue(), 50);
  EXPECT_FLOAT_EQ(near->GetCurrentValue(), 1);
  EXPECT_FLOAT_EQ(far->GetCurrentValue(), 1.5f);
  EXPECT_FLOAT_EQ(far->transform()->localPosition().z, 1.5f);
  EXPECT_TRUE(Log().Contains("Boom Distance 6.5"));

  line->targetConnect = nullptr;
  tip->transform()->SetPosition({0, 0, 9});
  line->FreshItem();  // nothing to measure: unchanged
  EXPECT_FLOAT_EQ(line->GetCurrentValue(), 6.5f);
}

// The value is the distance divided by the length of one unit of scale: 3 / 1.5 = 2. A distance
// taken in the sleeve's own space would have to divide by its z scale, which is 0 here, so the
// measuring has to happen in a space that isn't flattened.
TEST_F(JointTest, ScaleRefreshFromZeroMeasuresInAWholeSpace) {
  auto* sleeve = MakeJoint<ScaleLocalItem>("Piston", 0, 10, 0);
  sleeve->unitLength = 1.5f;
  sleeve->SetCurrentValue(0);  // the sleeve is flat along z
  auto* rod = engine::GameObject::Create("PistonTarget");
  rod->transform()->SetPosition({0, 0, 3});
  sleeve->targetConnect = rod->transform();
  sleeve->FreshItem();
  EXPECT_FLOAT_EQ(sleeve->GetCurrentValue(), 2);
  EXPECT_FLOAT_EQ(sleeve->transform()->localScale().z, 2);
}

// A joint with a watch list takes its value from measuring, not from its speed. Moving the tip
// alone changes nothing until a joint on the list has changed, so whatever moves the target has to
// be on the list for the dependent joint to follow.
TEST_F(JointTest, DependentJointRefreshesOnlyWhenAWatchedJointChanged) {
  auto* watched = MakeJoint("Arm", 0, 10, 6);
  auto* dependent = MakeJoint<LineItem>("Reach", 0, 20, 1);
  auto* tip = engine::GameObject::Create("Tip");
  tip->transform()->SetPosition({0, 0, 5});
  dependent->targetConnect = tip->transform();
  dependent->checkFreshRelativeList = {watched};
  // A direction is set on purpose: with speed 1 the value would creep away from 5 if the joint
  // still stepped.
  dependent->SetActionDirection(1, kFar);
  Step();  // first look counts as a change
  EXPECT_FLOAT_EQ(dependent->GetCurrentValue(), 5);
  tip->transform()->SetPosition({0, 0, 7});
  Step(3);  // nothing it watches moved: no refresh, and it never steps by itself
  EXPECT_FLOAT_EQ(dependent->GetCurrentValue(), 5);
  // A jump counts as a change as well, and the new distance of 7 is picked up in the next frame.
  watched->SetTargetValue(4, true);
  Step();
  EXPECT_FLOAT_EQ(dependent->GetCurrentValue(), 7);
}

// The two halves of a support found by name, aimed at each other and kept in line.
TEST_F(JointTest, SupportHalvesFindEachOtherAndStayAligned) {
  // Both halves hang under the same arm, and their names differ only in Root and Target, with the
  // same number at the end. The component sits on the root half alone and turns the other half
  // along with its own.
  auto* arm = engine::GameObject::Create("Arm");
  auto* rootHalf = engine::GameObject::Create("PistonRoot1");
  rootHalf->transform()->SetParent(arm->transform());
  auto* targetHalf = engine::GameObject::Create("PistonTarget1");
  targetHalf->transform()->SetParent(arm->transform());
  targetHalf->transform()->SetPosition({3, 0, 0});
  auto* support = rootHalf->AddComponent<TowardSupportItem>();
  support->AuthoringSetUp();
  ASSERT_EQ(support->targetConnect.Get(), targetHalf->transform());
  const engine::Vector3 forward = rootHalf->transform()->forward();
  EXPECT_NEAR(forward.x, 1, 1e-4);
  EXPECT_NEAR(forward.z, 0, 1e-4);
  EXPECT_TRUE(engine::Quaternion::Angle(targetHalf->transform()->rotation(), rootHalf->transform()->rotation()) < 1e-2);

  // The adjustment is added to the aim. Facing -z and then turned 90 degrees about y, the root
  // half has its x axis along the line between the halves, pointing to +z, away from the target.
  // The target half takes over the adjusted rotation too.
  support->rotationAdjust = true;
  support->rotationAdjustValue = {0, 90, 0};  // a rod modelled along its x axis
  targetHalf->transform()->SetPosition({0, 0, -2});
  support->FreshItem();
  EXPECT_NEAR(rootHalf->transform()->right().z, 1, 1e-4);
  EXPECT_TRUE(engine::Quaternion::Angle(targetHalf->transform()->rotation(), rootHalf->transform()->rotation()) < 1e-2);
}

// A sleeve's partner is its own child named after it plus "Target", else its parent's; its unit is the distance at
// its current scale.
TEST_F(JointTest, SleeveFindsItsPartnerAndMeasuresItsUnit) {
  // The sleeve has no child of its own here, so the search goes on to the parent and finds the
  // partner beside it.
  auto* cylinder = engine::GameObject::Create("Cylinder");
  auto* sleeveObject = engine::GameObject::Create("Sleeve");
  sleeveObject->transform()->SetParent(cylinder->transform());
  sleeveObject->transform()->SetLocalScale({1, 1, 2});
  auto* partner = engine::GameObject::Create("SleeveTarget");
  partner->transform()->SetParent(cylinder->transform());
  partner->transform()->SetPosition({0, 0, 5});
  auto* sleeve = sleeveObject->AddComponent<ScaleLocalItem>();
  sleeve->actionLimit = {0, 10};
  sleeve->AuthoringSetUp();
  ASSERT_EQ(sleeve->targetConnect.Get(), partner->transform());
  // Needs the partner found and the scale at its authored value, as both enter the unit.
  // Refreshing afterwards turns distance into scale: 7.5 / 2.5 = 3, so the sleeve reaches the
  // partner again.
  sleeve->CaculateUnitLength();
  EXPECT_FLOAT_EQ(sleeve->unitLength, 2.5f);  // 5 at scale 2
  partner->transform()->SetPosition({0, 0, 7.5f});
  sleeve->FreshItem();
  EXPECT_FLOAT_EQ(sleeve->GetCurrentValue(), 3);
}

}  // namespace
}  // namespace joints_test
