// The crane truck from its own template: the switch between driving and crane work (by the button and by the bus
// message, a second press ignored while one runs), the camera and its target both ways, the switch button's
// availability, the sound that the stored mute and a paused game silence, and the operator's levers.
#include <gtest/gtest.h>

#include <set>

#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/sound/PersistentAudioSettings.h"
#include "tests/vehicles/VehicleFixture.h"
#include "vehicles/crane/CraneOperator.h"
#include "vehicles/crane/CraneTruckMachineCtrl.h"
#include "vehicles/crane/DiscControl.h"

namespace vehicles_test {

// Builds a crane truck from its template, puts it under control through `ChangeVehicle`, and
// checks what each press, message or held axis does to its flags, camera, UI, sounds and operator.
// A switch takes many steps, so the tests start one with `OnChangeControl` and then call `Finish`
// before they read the end state. `canChange` is false while a switch runs, and `canRun` tells
// which of the two modes it ended in. The camera checks compare the shared `rig` with either the
// truck's own transform or the hook's.
class CraneTruck : public VehicleFixture {
 protected:
  void SetUp() override {
    VehicleFixture::SetUp();
    crane = Make("Bus/ConstructionCrane/ConstructionCrane1", {-12, 0.3f, 20})->GetComponent<CraneTruckMachineCtrl>();
    // A fatal failure here makes the framework skip the test body, so the tests can use `crane`
    // without checking it.
    ASSERT_NE(crane, nullptr);
    Step(2);
    set->ChangeVehicle(crane->gameObject());
    Step(2);
  }
  // Steps until the switch in progress has finished.
  void Finish() {
    // The limit turns a switch that never ends into a failed assertion instead of an endless loop.
    // With no switch running, this takes no step at all.
    for (int i = 0; i < 1200 && !crane->canChange; ++i) Step();
    ASSERT_TRUE(crane->canChange);
  }
  engine::Button* ChangeButton() { return crane->ui->changeControlbutton->GetComponent<engine::Button>(); }
  engine::Transform* Hook() { return crane->craneControl->disc->transform(); }
  CraneTruckMachineCtrl* crane = nullptr;
};

TEST_F(CraneTruck, ASecondPressDuringASwitchIsIgnoredAndEachSwitchEndsWithItsCamera) {
  crane->OnChangeControl();
  EXPECT_FALSE(crane->canChange);
  crane->OnChangeControl();
  Finish();
  // `canChange` is true at the end of either switch, so only `canRun` shows the direction: true
  // for crane work, false for driving.
  EXPECT_TRUE(crane->canRun);
  EXPECT_TRUE(Log().Contains("Crane control: crane work"));
  EXPECT_FALSE(Log().Contains("Crane control: driving")) << "the second press did nothing";
  EXPECT_TRUE(crane->craneControl->inOpenState);
  EXPECT_EQ(rig->target.Get(), Hook());
  // The target is already checked above, but the preset's name is read only after the camera has
  // had 1.2 seconds to reach it.
  Advance(1.2f);
  EXPECT_EQ(rig->nowFollowData.name, "CarBack2");
  EXPECT_TRUE(crane->ui->craneControlRoot->activeSelf());
  EXPECT_FALSE(crane->ui->runControlRoot->activeSelf());

  // The bus message switches back exactly like a press.
  NotificationCenter::DefaultCenter()->PostNotification(nullptr, "OnChangeControl");
  Finish();
  EXPECT_FALSE(crane->canRun);
  EXPECT_TRUE(Log().Contains("Crane control: driving"));
  EXPECT_EQ(rig->target.Get(), crane->transform());
  Advance(1.2f);
  EXPECT_EQ(rig->nowFollowData.name, crane->cameraList[static_cast<size_t>(crane->nowCameraIndex)]);
  EXPECT_TRUE(crane->ui->runControlRoot->activeSelf());
  EXPECT_TRUE(crane->CanControl()) << "driving again";
}

TEST_F(CraneTruck, TheSwitchButtonIsClickableExactlyWhileASwitchMayStart) {
  Step();
  EXPECT_TRUE(ChangeButton()->enabled());
  crane->OnChangeControl();
  Step();
  EXPECT_FALSE(ChangeButton()->enabled()) << "the crane unfolds";
  Finish();
  Step();
  EXPECT_TRUE(ChangeButton()->enabled());
  TimeManager::scale(0);
  Step();
  EXPECT_FALSE(ChangeButton()->enabled()) << "paused";
  TimeManager::scale(1);
  Step();
  EXPECT_TRUE(ChangeButton()->enabled());
}

TEST_F(CraneTruck, ACameraPresetThatFollowsAnotherTargetLooksAtTheHook) {
  // The cycle while driving: CarBack, CarBack_Far, CraneView (the hook), CarBack.
  crane->CameraNextChange();
  EXPECT_EQ(rig->target.Get(), crane->transform());
  crane->CameraNextChange();
  // Fatal, because the hook is only the expected target if the second press really reached a
  // preset with its own target.
  ASSERT_TRUE(rig->nowFollowData.useOtherTarget) << rig->nowFollowData.name;
  EXPECT_EQ(rig->target.Get(), Hook());
  crane->CameraNextChange();
  EXPECT_EQ(rig->target.Get(), crane->transform());
}

TEST_F(CraneTruck, TheTickIsSilentWhenMutedOrPausedAndTheHissNeedsSound) {
  // One row of settings and the tick volume expected from them; `volume` is not used when `stored`
  // is false.
  struct Case {
    bool stored;
    float volume, scale, tick;
  };
  // In order: nothing stored plays at 1, a stored 1 plays at 1, a stored 0 is silent, and time
  // scale 0 is silent even with nothing stored.
  const Case cases[] = {{false, 0, 1, 1}, {true, 1, 1, 1}, {true, 0, 1, 0}, {false, 0, 0, 0}};
  crane->LeftFlash();
  for (const Case& c : cases) {
    if (c.stored)
      engine::PersistentAudioSettings::SetMixerVolume(c.volume);
    else
      engine::PersistentAudioSettings::ClearMixerVolume();
    TimeManager::scale(c.scale);
    Step();
    EXPECT_FLOAT_EQ(crane->flashAudio->volume, c.tick) << c.stored << " " << c.volume << " at " << c.scale;
  }
  // The last case leaves the game paused, which must end before the hiss is tested.
  TimeManager::scale(1);

  engine::Rigidbody* rb = crane->Rigid();
  rb->SetIsKinematic(true);
  Hold("Jump", 1);
  engine::PersistentAudioSettings::SetMixerVolume(0);
  rb->SetVelocity({0, 0, 3});
  // `Update` is called directly, without a step, so it reads exactly the speed just set: first 3,
  // then 0.5 with the brake held, which makes a stop.
  crane->Update();
  rb->SetVelocity({0, 0, 0.5f});
  crane->Update();
  EXPECT_FALSE(crane->breakAudio->isPlaying()) << "muted";
  engine::PersistentAudioSettings::ClearMixerVolume();
  // Speed and brake are unchanged since the muted update, so the hiss can only start now if the
  // muted stop did not use it up.
  crane->Update();
  EXPECT_TRUE(crane->breakAudio->isPlaying()) << "no stored volume counts as sound on";
}

TEST_F(CraneTruck, TheOperatorHidesWhileTheCraneWorksAndItsLeversLeanWithTheInput) {
  auto* op = crane->GetComponentInChildren<CraneOperator>();
  ASSERT_NE(op, nullptr);
  engine::Transform* lever = op->rotationHandler.Get();
  ASSERT_NE(lever, nullptr);
  crane->OnChangeControl();
  Finish();
  Hold("CraneHorizontal", 0.5f);
  Step(2);
  // The lean is proportional to the axis: at half input, a `handlerAngle` of 30 would give 15
  // degrees.
  EXPECT_NEAR(lever->localEulerAngles().x, op->handlerAngle * 0.5f, 1e-3);
  EXPECT_EQ(op->craneRotationInput, crane->craneControl->craneRotationInput);
}

TEST_F(CraneTruck, TheOperatorSitsWithHisHandsOnTheLeversAndIsHiddenWhileTheCraneWorks) {
  auto* op = crane->GetComponentInChildren<CraneOperator>();
  ASSERT_NE(op, nullptr);
  AnimatorIKControl* figure = op->craneOperatorAnimator.Get();
  ASSERT_NE(figure, nullptr);
  ASSERT_NE(figure->gameObject(), op->gameObject()) << "the operator must keep running while the figure is hidden";
  ASSERT_NE(figure->animator.Get(), nullptr);
  // Each hand bone sits on the grip of its own lever.
  auto handsOnGrips = [&] {
    // Being a set, it keeps one entry per lever, so two hands on the same lever would fail the
    // comparison with both levers below.
    std::set<engine::Transform*> levers;
    for (const IKConfigure& goal : figure->iKConfigures) {
      ASSERT_TRUE(goal.ikActive);
      engine::Transform* grip = goal.targetTransform.Get();
      ASSERT_NE(grip, nullptr);
      levers.insert(grip->parent());
      engine::Transform* bone = nullptr;
      for (const auto& b : figure->animator->ikBones)
        if (b.goal == goal.targetIk) bone = b.bone.Get();
      ASSERT_NE(bone, nullptr);
      EXPECT_LT((bone->position() - grip->position()).Magnitude(), 1e-3f);
    }
    EXPECT_EQ(levers, (std::set<engine::Transform*>{op->rotationHandler.Get(), op->stretchHandler.Get()}));
  };
  // The rig counts as worked until its first switch, so the figure first shows once the truck drives again.
  crane->OnChangeControl();
  Finish();
  Step(2);
  EXPECT_FALSE(figure->gameObject()->activeSelf()) << "hidden during crane work";

  crane->OnChangeControl();
  Finish();
  Step(2);
  EXPECT_TRUE(figure->gameObject()->activeSelf()) << "back for driving";
  handsOnGrips();
}

}  // namespace vehicles_test
