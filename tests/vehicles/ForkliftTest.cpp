// The forklift on its real template: the lift follows its axis at the configured speed (either sign) and stops
// with it, the motor sound, the indicator buttons, the speed read-out, one brake hiss per stop, the camera cycle
// with the lift-riding view, the delivery step's cameras, the alarm lamps, and a box on the forks that rises with
// them (also when lifted during the take) and stays on in a turn, and stray boxes the forks meet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/hub/ModeInfo.h"
#include "core/hub/TimeManager.h"
#include "engine/physics/Rigidbody.h"
#include "missions/forklift/ForkliftBox.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/forklift/ForkliftMissionNode.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/forklift/ForkliftAlarmControl.h"
#include "vehicles/forklift/ForkliftControl.h"
#include "vehicles/forklift/ForkliftMachineCtrl.h"

namespace {

using engine::Vector3;

class Forklift : public vehicles_test::VehicleFixture {
 protected:
  void SetUp() override {
    VehicleFixture::SetUp();
    ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftLevel);
    lift = Make("Bus/Forklift/Forklift1", {0, 0.3f, 20})->GetComponent<ForkliftMachineCtrl>();
    ASSERT_NE(lift, nullptr);
    lift->followCamera = engine::Ref<SmoothFollow>(rig);
    Step(2);
    rig_ = lift->forkliftControl.Get();
    ASSERT_NE(rig_, nullptr);
  }
  JointItem* LiftJoint() { return rig_->liftItems[0].jointItems[0].item.Get(); }
  float Height() { return LiftJoint()->GetCurrentValue(); }
  // A red box on its stand straight ahead, driven into at full throttle until the forks take it (or 600 steps
  // pass); the throttle is let go either way.
  ForkliftBox* TakeBoxFromStand() {
    Make("Level/Forklift/Props/BoxStand", {0, 0, 25});
    ForkliftBox* box = Make("Level/Forklift/Props/ForkliftBox_Red", {0, 0.3f, 25})->GetComponent<ForkliftBox>();
    Hold("Vertical", 1);
    for (int i = 0; i < 600 && !box->isOnForklift; ++i) Step();
    Hold("Vertical", 0);
    return box;
  }

  ForkliftMachineCtrl* lift = nullptr;
  ForkliftControl* rig_ = nullptr;
};

TEST_F(Forklift, TheLiftFollowsItsAxisAtTheConfiguredSpeedEitherWayAndStopsWithIt) {
  for (float speed : {2.0f, -2.0f}) {
    rig_->liftItems[0].jointItems[0].moveSpeed = speed;
    LiftJoint()->SetPercentValue(50);
    Step();
    const float before = Height();
    Hold("Lift", 0.5f);
    Advance(0.5f);
    const float moved = Height() - before;
    EXPECT_NEAR(std::fabs(moved), 0.5f, 0.03f) << "half the axis at speed " << speed << ": 1 unit a second";
    EXPECT_EQ(moved > 0, speed > 0) << "a negative speed moves against the input";
    Hold("Lift", 0);
    Step();
    const float stopped = Height();
    Step(5);
    EXPECT_FLOAT_EQ(Height(), stopped) << "released: stopped the same frame";
    EXPECT_FALSE(rig_->IsForkliftMoveing());
  }
}

TEST_F(Forklift, TheLiftAnswersItsAxisWithoutPlayerControl) {
  lift->ChangeToCanControl(false);
  const float before = Height();
  Hold("Lift", 1);
  Advance(0.5f);
  EXPECT_GT(Height(), before + 0.2f) << "the car physics is enabled, though without control";
  Hold("Lift", 0);
  Step();
  rig_->carPhysicsController->SetEnabled(false);
  const float now = Height();
  Hold("Lift", 1);
  Advance(0.3f);
  EXPECT_FLOAT_EQ(Height(), now) << "with the car physics switched off the axis is not read";
}

TEST_F(Forklift, TheMotorRunsWhileTheLiftMovesAndNotWhilePausedReleasedOrAtItsLimit) {
  engine::AudioSource* motor = rig_->moveSound.Get();
  ASSERT_NE(motor, nullptr);
  LiftJoint()->SetPercentValue(50);
  Step(2);
  EXPECT_FALSE(motor->isPlaying());
  Hold("Lift", 1);
  Step(2);
  EXPECT_TRUE(motor->isPlaying()) << "lifting";
  TimeManager::scale(0);
  Step();
  EXPECT_FALSE(motor->isPlaying()) << "paused";
  TimeManager::scale(1);
  Step(2);
  EXPECT_TRUE(motor->isPlaying()) << "lifting again";
  Hold("Lift", 0);
  Step(2);
  EXPECT_FALSE(motor->isPlaying()) << "released";
  Hold("Lift", 1);
  Advance(4);
  EXPECT_FALSE(motor->isPlaying()) << "held against the top limit";
}

TEST_F(Forklift, TheBrakeHissesOncePerStopAndRearmsAboveTwoMetresASecond) {
  engine::Rigidbody* rb = lift->Rigid();
  rb->SetIsKinematic(true);
  engine::AudioSource* hiss = lift->breakAudio.Get();
  ASSERT_NE(hiss, nullptr);
  Hold("Jump", 1);
  // Forward speeds in turn, each read by one update with the brake held; `stop` ends a hiss before the next.
  const struct {
    float speed;
    bool hisses;
    const char* why;
  } steps[] = {{0.5f, false, "not before the forklift first went faster than 2 m/s"},
               {3, false, "too fast to call it a stop"},
               {0.5f, true, "the stop"},
               {0.2f, false, "one hiss per stop, though the brake is still held"},
               {0, false, "still the same stop"},
               {-2.5f, false, "reversing fast re-arms it"},
               {0, true, "the next stop"}};
  for (const auto& st : steps) {
    hiss->Stop();
    rb->SetVelocity(lift->transform()->forward() * st.speed);
    lift->Update();
    EXPECT_EQ(hiss->isPlaying(), st.hisses) << st.speed << " m/s: " << st.why;
  }
}

// With no forklift registered by the level the delivery step shows the cameras of the one in control.
TEST_F(Forklift, TheDeliveryStepOpensTheRegisteredForkliftsCamerasOrElseItsOwn) {
  set->ChangeVehicle(lift->gameObject());
  auto* other = Make("Bus/Forklift/Forklift2", {12, 0.3f, 20})->GetComponent<ForkliftMachineCtrl>();
  Step(2);
  for (bool registered : {false, true}) {
    set->userCrane.clear();
    if (registered) set->userCrane.emplace_back(other);
    lift->forkliftControl->closeCamera();
    other->forkliftControl->closeCamera();
    auto* node = engine::GameObject::Create("Deliver")->AddComponent<ForkliftMissionNode>();
    node->nodeName = "Deliver";
    node->isOnPlateBody = false;
    node->isOnGround = true;
    Step();
    MissionNode::StartNode(node);
    Step();
    EXPECT_EQ(lift->forkliftControl->onTruckCamera->activeSelf(), !registered) << "registered " << registered;
    EXPECT_EQ(other->forkliftControl->onTruckCamera->activeSelf(), registered) << "registered " << registered;
    engine::Destroy(node->gameObject());
    Step();
  }
}

TEST_F(Forklift, TheIndicatorButtonsSwitchAndTheSpeedReadsOneAndAHalfTimes) {
  lift->LeftFlash();
  EXPECT_EQ(lift->backFlashType, 1);
  lift->LeftFlash();
  EXPECT_EQ(lift->backFlashType, 0) << "pressing the active one again switches it off";
  lift->LeftFlash();
  lift->RightFlash();
  EXPECT_EQ(lift->backFlashType, 2) << "straight from left to right";
  Advance(0.3f);
  EXPECT_TRUE(lift->rightBackLight->activeSelf());
  EXPECT_FALSE(lift->leftBackLight->activeSelf());
  lift->carPhysicsController()->speed = 13.9f;
  rig_->carPhysicsController->canControl = false;  // the physics would recompute the speed
  lift->Update();
  EXPECT_EQ(lift->ui->speedText->text, "20KM/H");
}

TEST_F(Forklift, TheCameraButtonCyclesThePresetsAndTheForkViewRidesWithTheLift) {
  set->ChangeVehicle(lift->gameObject());
  Step();
  ASSERT_GE(lift->cameraList.size(), 3u);
  EXPECT_EQ(lift->nowCameraIndex, 0);
  for (size_t k = 1; k <= lift->cameraList.size(); ++k) {
    lift->CameraNextChange();
    const size_t index = k % lift->cameraList.size();
    EXPECT_EQ(lift->nowCameraIndex, static_cast<int>(index));
    Advance(0.6f);
    EXPECT_EQ(rig->nowFollowData.name, lift->cameraList[index]);
    if (lift->cameraList[index] == "ForkView")
      EXPECT_EQ(rig->target.Get(), rig_->liftMoveItem->transform());
    else
      EXPECT_EQ(rig->target.Get(), lift->transform());
  }
  lift->ChangeToCanControl(false);
  const int at = lift->nowCameraIndex;
  lift->CameraNextChange();
  EXPECT_EQ(lift->nowCameraIndex, at) << "only under control";
}

TEST_F(Forklift, TheAlarmLampsLightWhileTheLevelsBoxRidesOnTheForks) {
  set->ChangeVehicle(lift->gameObject());
  auto* box = Make("Level/Forklift/Props/ForkliftBox_Red", {0, 0.3f, 24})->GetComponent<ForkliftBox>();
  rule->forkliftBoxItems.emplace_back(box);
  Step();
  auto* alarm = lift->GetComponent<ForkliftAlarmControl>();
  ASSERT_FALSE(alarm->alarms.empty());
  EXPECT_FALSE(alarm->alarms[0]->activeSelf());
  box->isOnForklift = true;
  Step(2);
  EXPECT_TRUE(alarm->alarms[0]->activeSelf());
  box->isOnForklift = false;
  Step(2);
  EXPECT_FALSE(alarm->alarms[0]->activeSelf());
}

// The box must not ride on luck: extra trigger objects elsewhere in the world change the order the solver meets
// the contacts in, and the result must not depend on it.
class ForkliftCarry : public Forklift, public ::testing::WithParamInterface<int> {};

TEST_P(ForkliftCarry, ABoxOnTheForksRisesWithThemAndStaysOnThroughATurn) {
  for (int i = 0; i < GetParam(); ++i) {
    engine::GameObject* zone = engine::GameObject::Create("Zone" + std::to_string(i));
    zone->transform()->SetPosition({60.0f + 4 * i, 1, -40});
    auto* c = zone->AddComponent<engine::BoxCollider>();
    c->SetSize({2, 2, 2});
    c->SetIsTrigger(true);
  }
  set->ChangeVehicle(lift->gameObject());
  // A box straight ahead on its stand, driven into.
  ForkliftBox* box = TakeBoxFromStand();
  ASSERT_TRUE(box->isOnForklift);
  Advance(1.2f);
  const float start = box->transform()->position().y;
  Hold("Lift", 1);
  Advance(0.8f);
  Hold("Lift", 0);
  Advance(0.5f);
  EXPECT_GT(box->transform()->position().y, start + 0.4f) << "it rose with the forks";
  Hold("Vertical", 0.6f);
  Hold("Horizontal", 1);
  Advance(3);
  Hold("Vertical", 0);
  Hold("Horizontal", 0);
  Advance(1);
  EXPECT_TRUE(box->isOnForklift);
  const Vector3 local = rig_->liftMoveItem->transform()->InverseTransformPoint(box->transform()->position());
  EXPECT_LT(std::fabs(local.x), 0.2f) << "still on the forks after the turn";
  EXPECT_GT(box->transform()->position().y, start + 0.3f);
}

// Lifting at once, while the take still moves the box onto the forks: the box follows the forks up instead of
// being held where they were, ends up on them, and the forklift drives on over the stand.
TEST_F(Forklift, LiftingWhileABoxIsTakenRaisesItWithoutJamming) {
  set->ChangeVehicle(lift->gameObject());
  ForkliftBox* box = TakeBoxFromStand();
  ASSERT_TRUE(box->isOnForklift);
  const float start = box->transform()->position().y;
  // The box's lowest point over the forks' carriage (the forks' top is at 0.03) while it is moved onto them.
  engine::Transform* carriage = rig_->liftMoveItem->transform();
  float lowest = 1e9f;
  auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Step();
      lowest = std::min(lowest, carriage->InverseTransformPoint(box->transform()->position()).y);
    }
  };
  Hold("Lift", 1);
  watch(48);
  Hold("Lift", 0);
  watch(60);
  EXPECT_GE(lowest, 0.0f) << "never pressed into the rising forks";
  EXPECT_GT(box->transform()->position().y, start + 0.4f) << "it rose with the forks";
  const Vector3 onForks = rig_->liftMoveItem->transform()->InverseTransformPoint(box->transform()->position());
  const float z = lift->transform()->position().z;
  Hold("Vertical", 1);
  Advance(2);
  Hold("Vertical", 0);
  EXPECT_GT(lift->transform()->position().z, z + 2) << "drives on";
  const Vector3 after = rig_->liftMoveItem->transform()->InverseTransformPoint(box->transform()->position());
  EXPECT_LT((after - onForks).Magnitude(), 0.2f) << "and the box rides along";
  EXPECT_TRUE(box->isOnForklift);
}

INSTANTIATE_TEST_SUITE_P(ExtraTriggers, ForkliftCarry, ::testing::Values(0, 1, 5),
                         [](const auto& info) { return std::to_string(info.param) + "Triggers"; });

// Takes as players make them: forks raised or lowered, at full speed or creeping, a box on its stand or lying on
// the ground, at several frame times. None may throw the forklift or the box: the forklift stays on its wheels and
// below its top speed, the box ends on the forks (forks raised over the box push it instead).
struct TakeCase {
  const char* name;
  float liftSeconds;  // the forks raised this long before driving in
  float throttle;
  bool onStand;
  float frameTime;
  bool taken = true;
};

class ForkliftTake : public Forklift, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(ForkliftTake, NeitherTheForkliftNorTheBoxIsThrown) {
  const TakeCase& c = GetParam();
  SetFrameTime(c.frameTime);
  set->ChangeVehicle(lift->gameObject());
  if (c.onStand) Make("Level/Forklift/Props/BoxStand", {0, 0, 28});
  ForkliftBox* box =
      Make("Level/Forklift/Props/ForkliftBox_Red", {0, c.onStand ? 0.3f : 0.0f, 28})->GetComponent<ForkliftBox>();
  Advance(0.5f);
  if (c.liftSeconds > 0) {
    Hold("Lift", 1);
    Advance(c.liftSeconds);
    Hold("Lift", 0);
  }
  auto* body = lift->GetComponent<engine::Rigidbody>();
  const Vector3 boxStart = box->transform()->position();
  Hold("Vertical", c.throttle);
  float fastest = 0, steepest = 0, highest = 0, farthest = 0;
  auto watch = [&](float seconds) {
    for (float t = 0; t < seconds; t += FrameTime()) {
      Step();
      fastest = std::max(fastest, body->velocity().Magnitude());
      steepest = std::max(steepest, Vector3::Angle(lift->transform()->up(), Vector3::Up()));
      const Vector3 local = rig_->liftMoveItem->transform()->InverseTransformPoint(box->transform()->position());
      highest = std::max(highest, local.y);
      farthest = std::max(farthest, Vector3::Distance(box->transform()->position(), boxStart));
    }
  };
  if (!c.taken) {
    watch(4);
    EXPECT_FALSE(box->isOnForklift);
    EXPECT_LT(fastest, 6.0f) << "m/s";
    EXPECT_LT(steepest, 10.0f) << "degrees of tilt";
    return;
  }
  for (int i = 0; i < 1200 && !box->isOnForklift; ++i) watch(FrameTime());
  ASSERT_TRUE(box->isOnForklift);
  Hold("Vertical", 0);
  watch(3);
  EXPECT_LT(fastest, 6.0f) << "m/s";
  EXPECT_LT(steepest, 10.0f) << "degrees of tilt";
  EXPECT_LT(highest, 0.6f) << "m over the forks";
  EXPECT_LT(farthest, 5.0f) << "m from where it stood";
  EXPECT_TRUE(box->isOnForklift);
  const Vector3 local = rig_->liftMoveItem->transform()->InverseTransformPoint(box->transform()->position());
  EXPECT_LT(std::fabs(local.x), 0.3f) << "on the forks";
  EXPECT_GT(local.y, -0.05f) << "not sunk into them";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ForkliftTake,
    ::testing::Values(TakeCase{"Lowered", 0, 1, true, 1.0f / 60}, TakeCase{"HalfASecondOfLift", 0.5f, 1, true, 1.0f / 60},
                      TakeCase{"RaisedOverTheBox", 3, 1, true, 1.0f / 60, false}, TakeCase{"Creeping", 0.5f, 0.3f, true, 1.0f / 60},
                      TakeCase{"BoxOnTheGround", 0, 1, false, 1.0f / 60},
                      TakeCase{"RaisedIntoABoxOnTheGround", 0.5f, 1, false, 1.0f / 60},
                      TakeCase{"RaisedAtThirtyFrames", 0.5f, 1, true, 1.0f / 30},
                      TakeCase{"RaisedAtAHundredFrames", 0.5f, 1, true, 1.0f / 100}),
    [](const auto& info) { return std::string(info.param.name); });

// A carried box through the steering a player can do with the arrow keys at the forklift's top speed: a full lock
// and back, and shorter flicks either way. The side stops hold it on the forks.
struct SteerCase {
  const char* name;
  std::vector<float> locks;  // seconds at full lock, alternating right and left
};

class ForkliftSteer : public Forklift, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(ForkliftSteer, ACarriedBoxHoldsThroughAnySteeringAtTopSpeed) {
  set->ChangeVehicle(lift->gameObject());
  ForkliftBox* box = TakeBoxFromStand();
  ASSERT_TRUE(box->isOnForklift);
  Advance(1.2f);
  Hold("Lift", 1);
  Advance(0.4f);
  Hold("Lift", 0);
  Hold("Vertical", 1);
  Advance(5);  // up to top speed
  float side = 1;
  for (float seconds : GetParam().locks) {
    Hold("Horizontal", side);
    Advance(seconds);
    side = -side;
  }
  Hold("Horizontal", 0);
  Advance(1.5f);
  Hold("Vertical", 0);
  Advance(2);
  EXPECT_TRUE(box->isOnForklift);
  const Vector3 local = rig_->liftMoveItem->transform()->InverseTransformPoint(box->transform()->position());
  EXPECT_LT(std::fabs(local.x), 0.3f) << "still on the forks";
  EXPECT_GT(local.y, -0.05f);
  EXPECT_LT(local.y, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Patterns, ForkliftSteer,
                         ::testing::Values(SteerCase{"FullLockAndBack", {0.9f, 0.9f}},
                                           SteerCase{"HalfSecondFlicks", {0.5f, 0.5f, 0.5f, 0.5f}},
                                           SteerCase{"QuickFlicks", {0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}},
                                           SteerCase{"LongLock", {2.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A box carried into an area and set down there stays when the forklift backs off: on the table of a challenge
// area and of a delivery step without slots.
class ForkliftSetDown : public Forklift, public ::testing::WithParamInterface<const char*> {};

TEST_P(ForkliftSetDown, ABoxSetDownInAnAreaStaysWhenTheForkliftBacksOff) {
  set->ChangeVehicle(lift->gameObject());
  engine::GameObject* placed = Make(GetParam(), {0, 0, 32});
  ForkliftBoxArea* area = placed->GetComponentInChildren<ForkliftBoxArea>(true);
  ASSERT_NE(area, nullptr);
  Step(2);
  if (auto* node = placed->GetComponent<ForkliftMissionNode>()) node->ToggleView(true);  // as its step starts
  area->updateTime = false;
  ForkliftBox* box = TakeBoxFromStand();
  ASSERT_TRUE(box->isOnForklift);
  Advance(1.2f);
  Hold("Lift", 1);
  Advance(0.4f);
  Hold("Lift", 0);
  // On into the area until the box is over its middle.
  Hold("Vertical", 0.5f);
  for (int i = 0; i < 900 && box->transform()->position().z < 31.8f; ++i) Step();
  Hold("Vertical", -1);
  Advance(0.3f);
  Hold("Vertical", 0);
  Advance(1);
  ASSERT_EQ(area->boxNumber, 1) << "counted in";
  Hold("Lift", -1);
  Advance(1.5f);
  Hold("Lift", 0);
  const Vector3 setDown = box->transform()->position();
  Hold("Vertical", -1);
  Advance(2.5f);
  Hold("Vertical", 0);
  Advance(1.5f);
  EXPECT_LT(lift->transform()->position().z, 27.0f) << "backed off";
  EXPECT_FALSE(box->isOnForklift);
  EXPECT_LT(Vector3::Distance(box->transform()->position(), setDown), 0.3f) << "the box stayed where it was set";
  EXPECT_EQ(area->boxNumber, 1) << "and is still counted";
}

INSTANTIATE_TEST_SUITE_P(Areas, ForkliftSetDown,
                         ::testing::Values("Level/Forklift/Props/ChallengeArea_Red",
                                           "Level/Forklift/Nodes/ForkliftNode_Red"),
                         [](const auto& info) {
                           std::string n = info.param;
                           return n.substr(n.rfind('/') + 1);
                         });

}  // namespace

// A stray box in the forklift's way, on a stand or lying on the ground: taken at an angle with empty forks, or
// nudged with the forks while they carry another (driven into, backed off, driven into again, so it enters and
// leaves the forks' trigger more than once). The forklift keeps a forklift's speed, the carried box stays on the
// forks, and the stray one is never taken onto it.
struct StrayCase {
  const char* name;
  float yaw;      // the stand and its box turned this far from the forklift's way
  float offset;   // sideways from the forklift's line
  bool carrying;  // the forks carry a box meanwhile
  bool onStand = true;
};

class ForkliftStray : public Forklift, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(ForkliftStray, AStrayBoxNeverThrowsTheForkliftNorJoinsTheOneCarried) {
  const StrayCase& c = GetParam();
  set->ChangeVehicle(lift->gameObject());
  auto* body = lift->GetComponent<engine::Rigidbody>();
  ForkliftBox* carried = nullptr;
  float z = 28;
  if (c.carrying) {
    carried = TakeBoxFromStand();
    ASSERT_TRUE(carried->isOnForklift);
    Advance(1.2f);
    Hold("Lift", 1);
    Advance(0.4f);
    Hold("Lift", 0);
    z = lift->transform()->position().z + 4.5f;
  }
  const engine::Quaternion turn = engine::Quaternion::Euler(0, c.yaw, 0);
  if (c.onStand) Make("Level/Forklift/Props/BoxStand", {c.offset, 0, z})->transform()->SetRotation(turn);
  engine::GameObject* stray = Make("Level/Forklift/Props/ForkliftBox_Random", {c.offset, c.onStand ? 0.3f : 0, z});
  stray->transform()->SetRotation(turn);
  ForkliftBox* box = stray->GetComponent<ForkliftBox>();
  Advance(0.5f);
  const Vector3 start = lift->transform()->position();
  float fastest = 0, farthest = 0;
  auto watch = [&](float seconds) {
    for (float t = 0; t < seconds; t += FrameTime()) {
      Step();
      fastest = std::max(fastest, body->velocity().Magnitude());
      farthest = std::max(farthest, Vector3::Distance(lift->transform()->position(), start));
    }
  };
  for (float throttle : c.carrying ? std::vector<float>{0.5f, -0.6f, 0.5f, -0.6f, 0.5f} : std::vector<float>{1}) {
    Hold("Vertical", throttle);
    watch(c.carrying ? 2.5f : 4);
  }
  Hold("Vertical", 0);
  watch(2);
  EXPECT_LT(fastest, 6.0f) << "m/s";
  EXPECT_LT(farthest, 20.0f) << "m";
  EXPECT_LT(Vector3::Angle(lift->transform()->up(), Vector3::Up()), 10.0f) << "on its wheels";
  const auto onForks = [&](ForkliftBox* b) {
    const Vector3 local = rig_->liftMoveItem->transform()->InverseTransformPoint(b->transform()->position());
    return b->isOnForklift && std::fabs(local.x) < 0.3f && local.y > -0.05f && local.y < 0.6f && local.z > -0.5f &&
           local.z < 1.5f;
  };
  if (carried) {
    EXPECT_TRUE(onForks(carried)) << "the carried box stays on the forks";
    EXPECT_FALSE(box->isOnForklift) << "the stray one is pushed, not taken";
    EXPECT_FALSE(carried->GetComponent<engine::Rigidbody>()->isKinematic() && !carried->isOnForklift);
    EXPECT_GT(box->transform()->position().y, -0.1f) << "on the ground or its stand";
  } else {
    EXPECT_TRUE(onForks(box)) << "taken onto the forks";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ForkliftStray,
    ::testing::Values(StrayCase{"TakenAtAnAngle", 30, 0, false}, StrayCase{"TakenSteeplyOffLine", 50, 0.4f, false},
                      StrayCase{"TakenOffTheGroundAtAnAngle", 35, 0.3f, false, false},
                      StrayCase{"NudgedWhileCarrying", 0, 0, true},
                      StrayCase{"NudgedAtAnAngleWhileCarrying", 40, 0.3f, true},
                      StrayCase{"NudgedOnTheGroundWhileCarrying", 20, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });
