// The road vehicle's cockpit: indicators and hazard (also on a hitched trailer), the speed read-outs, the brake
// hiss and the reversing beep.
#include <gtest/gtest.h>

#include "engine/runtime/Time.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/looks/Trailer.h"

namespace vehicles_test {

// Each test operates the vehicle's cockpit by calling its button methods or holding an input axis,
// then reads lamps, texts, audio sources and the log. Blinking and reversing need frames to run.
// The speed texts and brake hiss are checked by calling Update directly, so the speeds just
// written are the ones it sees. A lamp counts as lit while its object is active, and an unset lamp
// counts as dark.
class RoadVehicle : public VehicleFixture {
 protected:
  bool Lit(const engine::Ref<engine::GameObject>& lamp) { return lamp && lamp->activeSelf(); }
};

// The lamp is sampled at 0.05 s (lit), 0.55 s (dark) and 1.05 s (lit). Pressing the other side
// switches over at once, and pressing the same side again switches off.
TEST_F(RoadVehicle, IndicatorsToggleSwitchAndBlinkHalfASecondEach) {
  car->LeftFlash();
  EXPECT_EQ(car->backFlashType, 1);
  Advance(0.05f);
  EXPECT_TRUE(Lit(car->leftBackLight));
  EXPECT_FALSE(Lit(car->rightBackLight));
  Advance(0.5f);
  EXPECT_FALSE(Lit(car->leftBackLight)) << "half of the 1 s period is dark";
  Advance(0.5f);
  EXPECT_TRUE(Lit(car->leftBackLight));

  car->RightFlash();
  Advance(0.05f);
  EXPECT_EQ(car->backFlashType, 2);
  EXPECT_TRUE(Lit(car->rightBackLight));
  EXPECT_FALSE(Lit(car->leftBackLight)) << "the right indicator blinks alone";

  car->RightFlash();
  EXPECT_EQ(car->backFlashType, 0);
  // A blink still running would be in its lit half at this moment, so dark lamps show that it has
  // really stopped.
  Advance(1.2f);
  EXPECT_FALSE(Lit(car->leftBackLight));
  EXPECT_FALSE(Lit(car->rightBackLight));
}

TEST_F(RoadVehicle, HazardOnAHitchedTrailerBlinksInStep) {
  auto* trailer = body->GetComponent<Trailer>();
  ASSERT_NE(trailer, nullptr);
  // The hitch is made by setting the reference alone; the body is not moved to the truck.
  truck->PartyBus->nowConnetBody = engine::Ref<engine::GameObject>(body->gameObject());
  truck->TwoFlash();
  // The trailer copies the truck's lamps in the frame's update, before that frame's blink step.
  bool before = Lit(truck->leftBackLight);
  int changes = 0;
  // 70 frames are about 1.17 s at 60 per second, which ends before the next change at 1.51 s. The
  // variable "before" holds the truck's state from the previous frame, which is what the trailer
  // must show in this one.
  for (int i = 0; i < 70; ++i) {
    Step();
    ASSERT_EQ(Lit(trailer->leftBackLight), before) << "frame " << i;
    ASSERT_EQ(Lit(trailer->rightBackLight), before) << "frame " << i;
    ASSERT_EQ(Lit(truck->leftBackLight), Lit(truck->rightBackLight)) << "hazard lights both sides";
    changes += Lit(truck->leftBackLight) != before;
    before = Lit(truck->leftBackLight);
  }
  EXPECT_EQ(changes, 3) << "lit at 0.01 s, dark at 0.51 s, lit at 1.01 s";
  EXPECT_EQ(truck->backFlashType, 3);
}

// 48 times 1.5 is 72. 0.6 times 1.5 is 0.9, which rounding would show as 1 but truncation shows as
// 0. The panel and the vehicle's own display differ in the case of the unit.
TEST_F(RoadVehicle, SpeedReadsOneAndAHalfTimesThePhysicsSpeed) {
  car->carPhysicsController()->speed = 48;
  car->Update();
  EXPECT_EQ(car->ui->speedText->text, "72KM/H");
  EXPECT_EQ(car->speedText->text, "72km/h");
  car->carPhysicsController()->speed = 0.6f;
  car->Update();
  EXPECT_EQ(car->ui->speedText->text, "0KM/H") << "whole numbers, truncated";
}

TEST_F(RoadVehicle, BrakeHissesOncePerStopAndRearmsAboveTwoMetresASecond) {
  engine::Rigidbody* rb = car->Rigid();
  // A kinematic body is not moved by forces, so its velocity stays what the test sets.
  rb->SetIsKinematic(true);
  Hold("Jump", 1);
  rb->SetVelocity({0, 0, 0.5f});
  car->Update();
  EXPECT_FALSE(car->breakAudio->isPlaying()) << "no hiss before the car first moved faster than 2 m/s";

  rb->SetVelocity({0, 0, 3});
  car->Update();
  // canBreak is the armed flag: moving above 2 m/s sets it, and the hiss clears it.
  EXPECT_TRUE(car->canBreak);
  rb->SetVelocity({0, 0, 0.5f});
  car->Update();
  EXPECT_TRUE(car->breakAudio->isPlaying());
  EXPECT_FALSE(car->canBreak);

  // The source is stopped by hand so that isPlaying can only become true again through a new hiss.
  car->breakAudio->Stop();
  car->Update();
  EXPECT_FALSE(car->breakAudio->isPlaying()) << "one hiss per stop";
  rb->SetVelocity({0, 0, -2.5f});
  car->Update();
  rb->SetVelocity({0, 0, 0});
  car->Update();
  EXPECT_TRUE(car->breakAudio->isPlaying()) << "re-armed by moving faster than 2 m/s, either way";
}

TEST_F(RoadVehicle, ReversingTruckBeepsEverySecondAndStopsWhenItDrivesOn) {
  set->ChangeVehicle(truck->gameObject());
  Hold("Vertical", -1);
  int frames = 0;
  // The wait ends on the first frame that reports beeping, and the cap of 600 frames keeps a truck
  // that never reverses from hanging the test.
  for (; frames < 600 && !truck->isBackPlaying; ++frames) Step();
  ASSERT_TRUE(truck->isBackPlaying);
  EXPECT_GT(frames, 10) << "the truck first brakes, then reverses";
  EXPECT_TRUE(Log().Contains("PlayBackSound"));
  // The beep repeats through a scheduled call, so stopping has to cancel that call as well as
  // clear the sound.
  EXPECT_TRUE(truck->IsInvoking("PlayBackSound"));
  EXPECT_FALSE(Log().Contains("StopPlayBackSound"));

  Hold("Vertical", 0);
  Step();
  EXPECT_TRUE(Log().Contains("StopPlayBackSound"));
  EXPECT_FALSE(truck->IsInvoking("PlayBackSound"));
}

TEST_F(RoadVehicle, ACarThatIsNoTruckNeverBeeps) {
  set->ChangeVehicle(car->gameObject());
  Hold("Vertical", -1);
  Advance(4);
  // This shows that the car really was reversing, so the silence comes from it not being a truck.
  EXPECT_TRUE(car->InBackRuning());
  EXPECT_FALSE(car->isBackPlaying);
  EXPECT_FALSE(Log().Contains("PlayBackSound"));
}

TEST_F(RoadVehicle, SteeringDrivenIndicatorsSilenceTheTick) {
  car->autoDetectInput = true;
  Hold("Horizontal", -1);
  Step();
  EXPECT_EQ(car->backFlashType, 1);
  EXPECT_FALSE(car->flashAudio->isPlaying());
  Hold("Horizontal", 0);
  Step();
  EXPECT_EQ(car->backFlashType, 0) << "centring the wheel switches them off";
}

TEST_F(RoadVehicle, HeadLightsCycleThroughThreeStates) {
  // The fourth press shows the wrap: after state 0, with both lamps dark, the cycle begins again
  // at the near light.
  const int want[] = {1, 2, 0, 1};
  for (int w : want) {
    car->OnCarLight();
    EXPECT_EQ(car->carLightState, w);
    EXPECT_EQ(Lit(car->nearLight), w == 1);
    EXPECT_EQ(Lit(car->farLight), w == 2);
  }
}

TEST_F(RoadVehicle, NothingAuthoredMeansStepsSkippedNotACrash) {
  // No panel, lamps, texts, looks, body or car physics, and no level controller.
  engine::Destroy(rule->gameObject());
  Step();
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<CarMachineCtrl>();
  bare->cameraList = {"CarBack", "FristCamera"};
  Step();
  // Most of these calls have no result to check; the test passes by getting through them without a
  // crash.
  for (auto fn :
       {&CarMachineCtrl::TwoFlash, &CarMachineCtrl::LeftFlash, &CarMachineCtrl::OnSwper, &CarMachineCtrl::OnSwper,
        &CarMachineCtrl::OnCarLight, &CarMachineCtrl::OnTrumpet, &CarMachineCtrl::OnEngineStart,
        &CarMachineCtrl::OnNextAudio, &CarMachineCtrl::PlayBackSound, &CarMachineCtrl::CameraNextChange})
    (bare->*fn)();
  bare->ChangeToCanControl(true);
  bare->SetFreesed(nullptr, true, true);
  bare->SetFreesed(nullptr, false, false);
  bare->SetPosition(nullptr);
  bare->ChangeCameraFar(true);
  Advance(1.2f);
  EXPECT_FALSE(bare->CanControl());
  // Switching to the bare vehicle must also cope with its missing parts.
  set->ChangeVehicle(bare->gameObject());
  Step();
}

}  // namespace vehicles_test
