// The autopilot: one frame's decision for a target around the car, the path drive's order and its busy guard, the
// additional brake, and a real car driving three points to a stop.
#include <gtest/gtest.h>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/ai/VehicleAdditionBrake.h"
#include "vehicles/ai/VehiclePositionAiControl.h"
#include "vehicles/ai/VehiclePositionAiPathControl.h"

namespace {

// A car body with no wheels at the origin facing +z: one Update of the autopilot is one decision.
class AutopilotDecision : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    carObject = engine::GameObject::Create("Car");
    body = carObject->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    car = carObject->AddComponent<engine::CarPhysicsController>();
    // 40 degrees is the full lock, which is the largest steering angle the cases below expect.
    car->steerAngle = 40;
    ai = carObject->AddComponent<VehiclePositionAiControl>();
    ai->carTarget = engine::Ref<engine::CarPhysicsController>(car);
    // The anchor is the car itself, at the origin and facing +z, so a target's world position is
    // also its offset from the car.
    ai->anchorPosition = engine::Ref<engine::Transform>(carObject->transform());
    target = engine::GameObject::Create("Target")->transform();
  }
  engine::GameObject* carObject = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::CarPhysicsController* car = nullptr;
  VehiclePositionAiControl* ai = nullptr;
  engine::Transform* target = nullptr;
};

// The fields up to brakeEnable are the input, the rest is the expected result. For a case that has
// ended, the test does not read the steering and brake values.
struct DecisionCase {
  const char* name;
  engine::Vector3 target;
  float forwardSpeed;  // m/s along +z
  bool backwardEnable;
  bool brakeEnable;
  float gas;
  float wantedSteer;
  float brake;
  bool ended;
};

class Decisions : public AutopilotDecision, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(Decisions, ThrottleSteeringBrakeAndArrival) {
  const DecisionCase& c = GetParam();
  target->SetPosition(c.target);
  body->SetVelocity({0, 0, c.forwardSpeed});
  AiPointCondition condition;
  condition.backwardEnable = c.backwardEnable;
  condition.brakeEnable = c.brakeEnable;
  // The distances form nested zones around the target: coasting from 5 m, braking from 1 m,
  // arrival from 0.5 m. Arrival also needs a speed of no more than 1 m/s.
  condition.speedDownDistacne = 5;
  condition.brakeDistacne = 1;
  condition.stopMaxDistance = 0.5f;
  condition.stopMaxSpeed = 1;
  condition.actionMinSpeed = 1;
  bool called = false;
  ai->BeginMoveTargetPosition(target, condition, [&] { called = true; });
  // Update is called by hand and no physics step runs, so the body still has exactly the position
  // and velocity set above when the results are read.
  ai->Update();
  EXPECT_EQ(called, c.ended);
  EXPECT_EQ(ai->inActionState, !c.ended);
  // On arrival the autopilot switches itself off, and its enabled flag goes together with
  // inActionState.
  EXPECT_EQ(ai->enabled(), !c.ended);
  if (c.ended) {
    EXPECT_FALSE(car->canControl);
    EXPECT_FLOAT_EQ(car->gasInput, 0);
    EXPECT_EQ(body->velocity().Magnitude() == 0, c.brakeEnable) << "the velocity is zeroed only with brakeEnable";
    return;
  }
  EXPECT_NEAR(car->gasInput, c.gas, 1e-4f);
  EXPECT_NEAR(ai->currentWantedSteerAngle, c.wantedSteer, 1e-3f);
  EXPECT_NEAR(car->brakeInput, c.brake, 1e-4f);
}

// When reversing, the wanted angle is the rest up to 180 degrees. A target at (1, -10) lies at
// about 174.29 degrees, which leaves 5.71; one at (3, -1) lies at about 108.4, and the remaining
// 71.6 is cut to the lock of 40. At 0.8 m and 3 m/s the throttle falls to 0.1 and the brake goes
// on, if enabled. At 3 m the throttle depends on speed: 0.1 at 3 m/s, but full at 0.5 m/s, which
// is under actionMinSpeed.
INSTANTIATE_TEST_SUITE_P(
    Autopilot, Decisions,
    ::testing::Values(
        // Straight behind without reversing: full lock forward.
        DecisionCase{"BehindForward", {0, 0, -10}, 0, false, true, 1, 40, 0, false},
        DecisionCase{"BehindReverses", {0, 0, -10}, 0, true, true, -1, 0, 0, false},
        // 90 degrees is not behind: the test is strictly greater.
        DecisionCase{"ExactlyAtOffset", {10, 0, 0}, 0, true, true, 1, 40, 0, false},
        // In reverse the wheels turn to the side the rear must swing to.
        DecisionCase{"ReverseRightRear", {3, 0, -1}, 0, true, true, -1, 40, 0, false},
        DecisionCase{"ReverseShallow", {1, 0, -10}, 0, true, true, -1, 180 - 174.289406f, 0, false},
        DecisionCase{"ReverseLeftRear", {-1, 0, -10}, 0, true, true, -1, -180 + 174.289406f, 0, false},
        DecisionCase{"BrakeZoneBrakesAndCoasts", {0, 0, 0.8f}, 3, false, true, 0.1f, 0, 1, false},
        DecisionCase{"BrakeZoneWithoutBrake", {0, 0, 0.8f}, 3, false, false, 0.1f, 0, 0, false},
        DecisionCase{"ApproachCoasts", {0, 0, 3}, 3, false, true, 0.1f, 0, 0, false},
        DecisionCase{"SlowApproachDrives", {0, 0, 3}, 0.5f, false, true, 1, 0, 0, false},
        DecisionCase{"TooFastToStop", {0, 0, 0.3f}, 2, false, true, 0.1f, 0, 1, false},
        DecisionCase{"Arrives", {0, 0, 0.3f}, 0.5f, false, true, 0, 0, 0, true},
        DecisionCase{"ArrivesWithoutBrake", {0, 0, 0.3f}, 0.5f, false, false, 0, 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The brake has a memory between its two distances. It goes on at 0.8 m, stays on at 3 m, where a
// fresh approach would leave it off, and is released at 8 m, beyond speedDownDistacne. The three
// updates must therefore run in this order.
TEST_F(AutopilotDecision, BrakeKeepsItsValueBetweenTheBrakeAndApproachDistances) {
  AiPointCondition condition;
  condition.speedDownDistacne = 5;
  condition.brakeDistacne = 1;
  condition.stopMaxDistance = 0.5f;
  target->SetPosition({0, 0, 0.8f});
  body->SetVelocity({0, 0, 3});
  ai->BeginMoveTargetPosition(target, condition, nullptr);
  ai->Update();
  ASSERT_FLOAT_EQ(car->brakeInput, 1);
  target->SetPosition({0, 0, 3});
  ai->Update();
  EXPECT_FLOAT_EQ(car->brakeInput, 1);
  target->SetPosition({0, 0, 8});
  ai->Update();
  EXPECT_FLOAT_EQ(car->brakeInput, 0);
}

TEST_F(AutopilotDecision, SteeringInputMovesAtItsRate) {
  target->SetPosition({10, 0, 10});
  ai->BeginMoveTargetPosition(target, AiPointCondition{}, nullptr);
  // The rate is applied over the frame time, so a real step is used here instead of a bare Update.
  // The steering input may move 0.5 per second, which is about 0.0083 in one frame of 1/60 s.
  Step(1);
  EXPECT_NEAR(car->steerInput, 0.5f / 60, 1e-4f);
}

TEST_F(AutopilotDecision, PathDrivesInOrderWithTheFinalConditionLastAndIgnoresABusyStart) {
  auto* path = carObject->AddComponent<VehiclePositionAiPathControl>();
  path->aiControl = engine::Ref<VehiclePositionAiControl>(ai);
  std::vector<engine::Transform*> points;
  for (int i = 0; i < 3; ++i) {
    points.push_back(engine::GameObject::Create("P" + std::to_string(i))->transform());
    points.back()->SetPosition({0, 0, 20.0f * (i + 1)});
    path->pathPoint.emplace_back(points.back());
  }
  path->middlePointCondition.maxMotorInput = 0.5f;
  path->finalPointCondition.maxMotorInput = 0.8f;
  int finished = 0;
  path->BeginAiPathControl([&] { ++finished; });
  int ignored = 0;
  // The drive begun above is still under way, so this call changes neither the route nor the
  // stored callback, and `ignored` stays 0 to the end.
  path->BeginAiPathControl([&] { ++ignored; });  // busy: ignored
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ai->targetPosition.Get(), points[static_cast<size_t>(i)]);
    EXPECT_EQ(path->currentPointIndex, i);
    EXPECT_FLOAT_EQ(ai->pointCondition.maxMotorInput, i == 2 ? 0.8f : 0.5f);
    EXPECT_EQ(finished, 0);
    // Ending the move by hand plays the part of an arrival, and the path control answers by
    // starting the next point. The car does not have to move for this.
    ai->EndMoveAction();
  }
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(ignored, 0);
  EXPECT_FALSE(car->canControl);
  // The callback is not cleared when the path ends, so calling this again runs it a second time.
  path->EndAiPathControl();  // only calls the stored callback again
  EXPECT_EQ(finished, 2);
}

TEST_F(AutopilotDecision, ADriveStartedDirectlyReplacesTheRunningOneWithoutItsCallback) {
  int first = 0, second = 0;
  target->SetPosition({0, 0, 10});
  ai->BeginMoveTargetPosition(target, AiPointCondition{}, [&] { ++first; });
  // The direct start has no busy guard, unlike the path control. The second callback takes the
  // place of the first, so whoever waits on the first drive hears nothing when it is replaced.
  ai->BeginMoveTargetPosition(target, AiPointCondition{}, [&] { ++second; });
  ai->EndMoveAction();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// `speedKmh` is what the car controller reports, and `localZ` is the body's velocity along its
// nose in m/s. They are set separately, so the two need not agree within a case.
struct BrakeCase {
  const char* name;
  float speedKmh;
  float localZ;
  float handbrake, brake, gas;
  bool acts;
};

class AdditionBrake : public AutopilotDecision, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(AdditionBrake, ActsAboveTheMinimumSpeedOnBrakeHandBrakeOrCounterThrottle) {
  const BrakeCase& c = GetParam();
  car->speed = c.speedKmh;
  car->handbrakeInput = c.handbrake;
  car->brakeInput = c.brake;
  car->gasInput = c.gas;
  body->SetVelocity({0, 0, c.localZ});
  // Both are filled in by the check. They are expected even when the result is false, as in the
  // case below the minimum speed.
  engine::Ref<engine::Rigidbody> rigid;
  float speed = 0;
  EXPECT_EQ(VehicleAdditionBrake::CheckBrakeState(car, rigid, speed, 10), c.acts);
  EXPECT_FLOAT_EQ(speed, c.speedKmh);
  EXPECT_EQ(rigid.Get(), body);
}

// The minimum is inclusive: 9.9 does not act, 10 does. The pedals depend on the direction of
// travel: the brake acts while rolling forwards and the throttle while rolling backwards, since
// each then works against the motion. The hand brake is tried while rolling forwards.
INSTANTIATE_TEST_SUITE_P(Autopilot, AdditionBrake,
                         ::testing::Values(BrakeCase{"BelowMinimum", 9.9f, 3, 1, 1, 0, false},
                                           BrakeCase{"HandBrake", 10, 3, 0.2f, 0, 0, true},
                                           BrakeCase{"BrakeForward", 20, 3, 0, 0.2f, 0, true},
                                           BrakeCase{"BrakeBackward", 20, -3, 0, 0.2f, 0, false},
                                           BrakeCase{"CounterThrottle", 20, -3, 0, 0, 0.2f, true},
                                           BrakeCase{"ThrottleForward", 20, 3, 0, 0, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutopilotDecision, AdditionBrakeTakesTwentyKmhPerSecond) {
  auto* extra = carObject->AddComponent<VehicleAdditionBrake>();
  extra->targetCar = engine::Ref<engine::CarPhysicsController>(car);
  extra->minApplyBrakeSpeed = 0;  // the wheel-less body reads no speed of its own
  car->AIController = true;
  car->handbrakeInput = 1;
  body->SetVelocity({0, 0, 10});
  Step(1);
  // 20 km/h are about 5.56 m/s, and a frame of 1/60 s takes off about 0.093, so the speed drops
  // from 10 to about 9.907.
  EXPECT_NEAR(body->velocity().z, 10 - 20 / 3.6f / 60, 2e-3f);
  EXPECT_TRUE(extra->inAdditionBrake);
}

class AutopilotDrive : public vehicles_test::VehicleFixture {};

TEST_F(AutopilotDrive, ARealCarDrivesThreePointsAndStopsWithinTheStopDistance) {
  engine::GameObject* carObject = car->gameObject();
  auto* physics = carObject->GetComponent<engine::CarPhysicsController>();
  ASSERT_NE(physics, nullptr);
  auto* ai = carObject->AddComponent<VehiclePositionAiControl>();
  ai->carTarget = engine::Ref<engine::CarPhysicsController>(physics);
  ai->anchorPosition = engine::Ref<engine::Transform>(carObject->transform());
  auto* path = carObject->AddComponent<VehiclePositionAiPathControl>();
  path->aiControl = engine::Ref<VehiclePositionAiControl>(ai);
  const engine::Vector3 at = carObject->transform()->position();
  const engine::Vector3 offsets[] = {{0, 0, 15}, {8, 0, 30}, {8, 0, 45}};
  for (const auto& o : offsets) {
    auto* p = engine::GameObject::Create("Point")->transform();
    // The points are offsets from where the car stands at the start, so the route does not depend
    // on the place the fixture gives it.
    p->SetPosition(at + o);
    path->pathPoint.emplace_back(p);
  }
  AiPointCondition c;
  c.maxMotorInput = 0.4f;
  c.brakeEnable = false;  // the middle points are passed, not stopped at
  c.speedDownDistacne = 8;
  c.brakeDistacne = 4;
  c.stopMaxDistance = 3;
  // A middle point counts as reached within 3 m at up to 30 m/s, so the car can pass it without
  // slowing to a stop.
  c.stopMaxSpeed = 30;
  c.actionMinSpeed = 2;
  // The condition is copied here, so the changes to `c` below affect the final point alone. That
  // one brakes, starts slowing at 15 m instead of 8, and needs a speed of at most 1.5 m/s.
  path->middlePointCondition = c;
  c.brakeEnable = true;
  c.speedDownDistacne = 15;
  c.brakeDistacne = 10;
  c.stopMaxSpeed = 1.5f;
  c.actionMinSpeed = 1;
  path->finalPointCondition = c;
  bool done = false;
  path->BeginAiPathControl([&] { done = true; });
  // The loop is capped at 3600 frames, a minute at 60 per second, so a car that gets lost fails
  // the assertion instead of hanging the test.
  for (int i = 0; i < 60 * 60 && !done; ++i) Step(1);
  ASSERT_TRUE(done) << "the car ended at " << carObject->transform()->position().x << ","
                    << carObject->transform()->position().z;
  engine::Vector3 d = carObject->transform()->position() - (at + offsets[2]);
  // The stop distance is measured on the ground plane, so a change in the car's height does not
  // count.
  d.y = 0;
  EXPECT_LE(d.Magnitude(), 3.0f);
  // The index has moved past the last of the three points, 0 to 2, which marks the path as
  // finished.
  EXPECT_EQ(path->currentPointIndex, 3);
  EXPECT_FALSE(physics->canControl);
}

}  // namespace
