// The vehicle accessories: the lamp chaser and the alternating and empty groups, the knock-over prop's timeline,
// the twist range re-centred on hitching, and the stand-alone vehicle's drive direction.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "vehicles/accessories/BreakCollisionItem.h"
#include "vehicles/accessories/FlashLightControl.h"
#include "vehicles/accessories/TwistLimitAdjust.h"
#include "vehicles/accessories/VehicleControl.h"

namespace {

// Lamps records each glow object it makes in `glows`, and On reads them back in creation order, so
// position i of the result stands for lamp i. A second call to Lamps in one test would append to
// the same list, and On would then return both groups end to end.
class Accessories : public engine::testing::RuntimeFixture {
 protected:
  // A sequencer over `n` lamps, each with one "on" object.
  FlashLightControl* Lamps(int n, FlashLightControl::LightState state) {
    auto* g = engine::GameObject::Create("Lamps");
    auto* control = g->AddComponent<FlashLightControl>();
    control->lightState = state;
    for (int i = 0; i < n; ++i) {
      auto* lamp = engine::GameObject::Create("Lamp" + std::to_string(i))->AddComponent<FlashLight>();
      auto* glow = engine::GameObject::Create("Glow");
      glow->transform()->SetParent(lamp->transform());
      // On watches the glow rather than the lamp, so the glow has to be registered here as one of
      // the lamp's "on" objects; otherwise its active flag would say nothing about the lamp's
      // state.
      lamp->onStateFlags.emplace_back(glow);
      control->lightItems.emplace_back(lamp);
      glows.push_back(glow);
    }
    return control;
  }
  std::vector<bool> On() const {
    std::vector<bool> on;
    for (auto* g : glows) on.push_back(g->activeSelf());
    return on;
  }
  std::vector<engine::GameObject*> glows;
};

struct ChaserCase {
  const char* name;
  int lamps, count, index;  // `index` is the lamp the run starts at after the step
  std::vector<bool> on;
};

class Chaser : public Accessories, public ::testing::WithParamInterface<ChaserCase> {};

TEST_P(Chaser, TheRunWrapsPastTheLastLamp) {
  const ChaserCase& c = GetParam();
  FlashLightControl* control = Lamps(c.lamps, FlashLightControl::LightState::RuningHorseLamp);
  control->horseLampCount = c.count;
  // For an expected index of 0 this stores -1, so the step must also cope with a start just before
  // the first lamp.
  control->nowIndex = c.index - 1;  // the step advances it
  // The step is called directly and no frame runs, so timers play no part in the result.
  control->ChangeState();
  EXPECT_EQ(control->nowIndex, c.index);
  EXPECT_EQ(On(), c.on);
}

// With 5 lamps and a run of 2 starting at lamp 4, lamps 4 and 0 light up. A count of 0 still
// lights one lamp. A count of 7 over 3 lamps lights two, so the run stays one short of the full
// group and a dark lamp remains to show the movement.
INSTANTIATE_TEST_SUITE_P(Accessories, Chaser,
                         ::testing::Values(ChaserCase{"Wraps", 5, 2, 4, {true, false, false, false, true}},
                                           ChaserCase{"Inside", 5, 2, 1, {false, true, true, false, false}},
                                           ChaserCase{"ZeroRaisedToOne", 5, 0, 2, {false, false, true, false, false}},
                                           ChaserCase{"TooManyLoweredBelowTheCount", 3, 7, 0, {true, true, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Accessories, TheNormalPatternAlternatesHalvesOnRealTimeAndAnEmptyGroupOnlyRestartsItsTimer) {
  FlashLightControl* control = Lamps(4, FlashLightControl::LightState::Normal);
  Step(1);  // first active: one step
  EXPECT_EQ(On(), (std::vector<bool>{false, true, false, true}));
  // Scaled time stands still from here on, so the switch seen after 2.05 s must be driven by
  // unscaled time.
  engine::Time::SetTimeScale(0);
  Advance(2.05f);
  EXPECT_EQ(On(), (std::vector<bool>{true, false, true, false})) << "the lamps keep running while paused";
  engine::Time::SetTimeScale(1);

  auto* empty = engine::GameObject::Create("Empty")->AddComponent<FlashLightControl>();
  Advance(2.1f);
  // More than 1.8 s is left although 2.1 s have passed since creation, and the index has not moved
  // because there is no lamp to move to.
  EXPECT_GT(empty->stateTimeLeft, 1.8f) << "restarted";
  EXPECT_EQ(empty->nowIndex, 0);
  (void)control;
}

// A prop with its trigger volume, and a body that visits it.
class KnockOver : public Accessories {
 protected:
  // The car is parked 50 m away without gravity, so physics makes no contact between it and the
  // prop, and the tests call the trigger and collision handlers themselves. The closing step lets
  // the new components run a frame before a test touches them.
  void SetUp() override {
    prop = engine::GameObject::Create("Cone");
    prop->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
    item = prop->AddComponent<BreakCollisionItem>();
    auto* car = engine::GameObject::Create("Car");
    car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    carCollider = car->AddComponent<engine::BoxCollider>();
    car->transform()->SetPosition({50, 0, 0});
    Step(1);
  }
  engine::GameObject* prop = nullptr;
  BreakCollisionItem* item = nullptr;
  engine::BoxCollider* carCollider = nullptr;
};

TEST_F(KnockOver, AVisitorMakesItPhysicalUntilFiveSecondsAfterItLeft) {
  Advance(6);  // the countdown from creation ends: nothing to undo
  EXPECT_FALSE(prop->GetComponent<engine::Rigidbody>());
  // Entering adds the Rigidbody that makes the prop physical. It stays for as long as the visitor
  // is inside and is taken away again by the countdown that starts on leaving.
  item->OnTriggerEnter(carCollider);
  Step(1);
  EXPECT_TRUE(prop->GetComponent<engine::Rigidbody>());
  item->OnTriggerExit(carCollider);
  // The two advances bracket the five seconds: at 4.9 s the body is still there, at 5.1 s it is
  // gone. The prop itself stays active, because a visit without a hit does not remove it.
  Advance(4.9f);
  EXPECT_TRUE(prop->GetComponent<engine::Rigidbody>());
  Advance(0.2f);
  EXPECT_FALSE(prop->GetComponent<engine::Rigidbody>()) << "standing again";
  EXPECT_TRUE(prop->activeSelf());
}

TEST_F(KnockOver, AHitRemovesItFiveSecondsAfterTheHitOrAfterTheLastVisitorLeft) {
  engine::Collision hit;
  hit.rigidbody = engine::Ref<engine::Rigidbody>(carCollider->GetComponent<engine::Rigidbody>());
  item->OnCollisionEnter(hit);
  Advance(2);
  item->OnTriggerEnter(carCollider);  // stops the countdown
  // By now 8 s have passed since the hit, well over five, so the prop survives only because the
  // visitor's entry stopped the countdown.
  Advance(6);
  ASSERT_TRUE(engine::Ref<engine::GameObject>(prop)) << "not while a visitor is inside";
  item->OnTriggerExit(carCollider);
  // The prop is about to be destroyed, so its life is followed through a Ref, which turns false on
  // destruction, while the raw pointer must not be used after that.
  engine::Ref<engine::GameObject> watched(prop);
  // Leaving starts a full new five seconds instead of resuming the 3 s that were left after the
  // hit: the prop exists at 4.9 s and is gone at 5.2 s.
  Advance(4.9f);
  EXPECT_TRUE(watched);
  Advance(0.3f);
  EXPECT_FALSE(watched);
}

TEST_F(Accessories, HitchingAtAnAngleCentresTheTwistRangeOnIt) {
  auto* jointObject = engine::GameObject::Create("Body");
  jointObject->AddComponent<engine::Rigidbody>();
  auto* joint = jointObject->AddComponent<engine::CharacterJoint>();
  // The limits are read first and only `limit` is changed, so the other settings of each limit go
  // back to the joint as they were.
  engine::SoftJointLimit low = joint->lowTwistLimit(), high = joint->highTwistLimit();
  low.limit = -30;
  high.limit = 30;
  joint->SetLowTwistLimit(low);
  joint->SetHighTwistLimit(high);
  auto* adjust = jointObject->AddComponent<TwistLimitAdjust>();
  adjust->targetJoint = engine::Ref<engine::CharacterJoint>(joint);
  auto* truck = engine::GameObject::Create("Truck");
  auto* truckBody = truck->AddComponent<engine::Rigidbody>();
  // Turned 20 degrees to the right of the body: the right side gives the sign -1.
  truck->transform()->SetEulerAngles({0, 20, 0});
  Step(1);
  EXPECT_FLOAT_EQ(joint->lowTwistLimit().limit, -30) << "unhitched: left as it was";
  joint->SetConnectedBody(truckBody);
  Step(1);
  // The offset is 20 degrees times the sign -1, which is -20. Both ends shift by it: -30 becomes
  // -50 and 30 becomes 10, so the range keeps its width of 60 degrees and is centred on -20.
  EXPECT_NEAR(joint->lowTwistLimit().limit, -20 - 30, 1e-3f);
  EXPECT_NEAR(joint->highTwistLimit().limit, 30 - 20, 1e-3f);
  joint->SetConnectedBody(nullptr);
  Step(1);
  EXPECT_NEAR(joint->lowTwistLimit().limit, -50, 1e-3f) << "unhitching keeps the limits";
}

TEST_F(Accessories, TheStandAloneVehicleDrivesBackwardsWithTheSameTorque) {
  auto* car = engine::GameObject::Create("Kart");
  car->AddComponent<engine::Rigidbody>();
  auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<engine::WheelCollider>();
  wheel->transform()->SetParent(car->transform());
  auto* control = car->AddComponent<VehicleControl>();
  // The wheel is entered in both lists; the torque checks below read this one wheel.
  control->capstanWheels.emplace_back(wheel);
  control->allWheels.emplace_back(wheel);
  control->motorTorque = 300;
  control->maxSteeringAngle = 30;
  Step(1);
  control->OnAcceleratorDown(-1);
  // An input of 1 asks for the full 30 degrees, but currentAngle moves towards it at a limited
  // rate: one frame of 1/60 s covers 0.5 degrees.
  control->SteeringAngle(1);
  Step(1);
  EXPECT_FLOAT_EQ(wheel->motorTorque(), -300);
  EXPECT_NEAR(control->currentAngle, 30.0f / 60, 1e-4f) << "the steering moves at 30 degrees per second";
  // Releasing the pedal shows on the wheel after the next step, where the torque is back to 0.
  control->OnAcceleratorUp();
  Step(1);
  EXPECT_FLOAT_EQ(wheel->motorTorque(), 0);
}

}  // namespace
