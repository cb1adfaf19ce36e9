/*
 * Drives a simulated car on flat ground and checks what its physics yields: settling, top speed,
 * turning circle, braking, reversing, engine state, refused input and a towed trailer. Tests set
 * the car's input fields, let simulated time pass in 0.02 s frames, then read back its speed, pose
 * and wheel state. Most begin with a car that has already settled and takes its input from those
 * fields; one switches to named player axes instead. The last two fixtures start without a car:
 * one compares two identical drives bit by bit, the other loads a demo scene. Speeds in the
 * controller are in km/h, velocities of bodies in m/s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/carphysics/CarSpeedReporter.h"
#include "engine/carphysics/TruckTrailer.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "tests/engine/carphysics/TestCar.h"

namespace engine {
namespace {

using testing::MakeCar;
using testing::MakeGround;

// Leaves every test a car at rest, facing +z, that obeys gasInput, steerInput and brakeInput
// directly.
class CarTest : public testing::RuntimeFixture {
 protected:
  CarTest() { SetFrameTime(0.02f); }

  // The ground comes first so that the car has something to land on. At y = 0.3 the wheel bottoms
  // hang 0.3 + 0.6 - 0.2 - 0.35 = 0.35 above it, so the car drops a little; 50 steps of 0.02 s
  // give it one second to come to rest.
  void SetUp() override {
    MakeGround();
    car = MakeCar("Car", Vector3(0, 0.3f, 0));
    car->AIController = true;
    Step(50);  // settle on the suspension
  }

  // Signed speed along the car's nose in m/s, negative in reverse. The controller's speed field
  // can't show this, as it stays positive when reversing.
  float ForwardSpeed() const { return Vector3::Dot(car->rigid->velocity(), car->transform()->forward()); }

  CarPhysicsController* car = nullptr;
};

TEST_F(CarTest, SettlesOnItsWheels) {
  EXPECT_LT(car->speed, 0.1f);
  for (WheelCollider* w : car->GetComponentsInChildren<WheelCollider>()) EXPECT_TRUE(w->isGrounded()) << w->name();
  // The body floats on its springs near the middle of their travel: wheel bottoms on the ground.
  Vector3 p;
  Quaternion q;
  // The wheel's pose follows the suspension, unlike the transform it is mounted on. A centre one
  // radius (0.35) above the ground at y = 0 means the tyre just touches.
  car->FrontLeftWheelCollider->GetWorldPose(p, q);
  EXPECT_NEAR(p.y, 0.35f, 0.05f);
  EXPECT_NEAR(car->transform()->up().y, 1.0f, 1e-3f);
}

TEST_F(CarTest, DisabledWheelsCarryNothing) {
  float standing = car->transform()->position().y;
  // With the wheels off, only the body box can hold the car up.
  for (WheelCollider* w : car->GetComponentsInChildren<WheelCollider>()) w->SetEnabled(false);
  Step(60);
  // Down on its body box: the box's bottom (0.5 above the car's origin) on the ground.
  EXPECT_NEAR(car->transform()->position().y, -0.5f, 0.05f);
  EXPECT_FALSE(car->FrontLeftWheelCollider->isGrounded());
  // The mounts are now about 0.1 above the ground, less than the wheel radius, so the springs
  // start beyond full compression. They must lift the car back to its old height without throwing
  // it.
  for (WheelCollider* w : car->GetComponentsInChildren<WheelCollider>()) w->SetEnabled(true);
  Step(100);
  EXPECT_NEAR(car->transform()->position().y, standing, 0.02f);
}

TEST_F(CarTest, AcceleratesToItsTopSpeedAndHoldsIt) {
  car->maxspeed = 60;
  car->gasInput = 1;
  float previous = 0;
  int gearAtHalf = 0;
  // 1250 steps of 0.02 s make 25 seconds of full throttle.
  for (int i = 0; i < 25 * 50; ++i) {
    Step(1);
    // Taken about 5 seconds in, to see that the gearbox has left gear 0 by then.
    if (i == 250) gearAtHalf = car->currentGear;
    if (i < 100) {
      // During the first two seconds speed must not fall, apart from a dip of at most 0.05 km/h
      // per step.
      EXPECT_GE(car->speed, previous - 0.05f) << "step " << i;
      previous = car->speed;
    }
  }
  EXPECT_NEAR(car->speed, 60.0f, 1.5f);
  EXPECT_GT(gearAtHalf, 0);
  EXPECT_GT(car->engineRPM, car->minEngineRPM);
  EXPECT_LE(car->engineRPM, car->maxEngineRPM * 1.05f);
  EXPECT_NEAR(car->transform()->position().x, 0.0f, 0.5f);  // straight ahead
}

TEST_F(CarTest, SteersACircleOfTheExpectedRadius) {
  car->maxspeed = 12;
  car->gasInput = 0.4f;
  car->steerInput = 0.5f;  // 20 degrees of the 40 degree lock
  // Twelve seconds let the low top speed and the turn become steady before sampling.
  Advance(12.0f);
  float radiusSum = 0;
  int samples = 0;
  for (int i = 0; i < 250; ++i) {
    Step(1);
    float v = car->rigid->velocity().Magnitude();
    float w = std::fabs(car->rigid->angularVelocity().y);
    // Stops the test before a division by a yaw rate near zero, as when the car isn't turning.
    ASSERT_GT(w, 0.01f);
    radiusSum += v / w;
    ++samples;
  }
  // The rear axle runs on a circle of 2.6 / tan 20° = 7.14 m. The body's centre lies 1.3 m ahead
  // of it, so its own circle is sqrt(7.14² + 1.3²) = 7.26 m. The measured mean of v / w may differ
  // by a tenth for tyre slip.
  float rear = testing::kWheelbase / std::tan(20.0f * Mathf::Deg2Rad);
  float expected = std::sqrt(rear * rear + testing::kRearAxleToCenter * testing::kRearAxleToCenter);
  EXPECT_NEAR(radiusSum / samples, expected, expected * 0.1f);
  // Positive steering turns right (clockwise seen from above).
  EXPECT_GT(car->rigid->angularVelocity().y, 0);
}

TEST_F(CarTest, BrakesToAStopAndStays) {
  car->maxspeed = 50;
  car->gasInput = 1;
  Advance(12.0f);
  // Makes sure there is real speed to lose; otherwise a car that never moved would pass the
  // braking check.
  ASSERT_GT(car->speed, 45.0f);
  car->gasInput = 0;
  car->brakeInput = 1;
  Advance(4.0f);
  EXPECT_LT(car->speed, 0.3f);
  Vector3 stopped = car->transform()->position();
  // Brake still held, the car may creep less than 5 cm in two seconds.
  Advance(2.0f);
  EXPECT_LT((car->transform()->position() - stopped).Magnitude(), 0.05f);
}

TEST_F(CarTest, ReversesFromANegativeThrottle) {
  car->gasInput = -0.5f;
  Advance(3.0f);
  EXPECT_EQ(car->direction, -1);
  EXPECT_LT(ForwardSpeed(), -2.0f);
  // The two limits agree: 2 m/s is 7.2 km/h.
  EXPECT_GT(car->speed, 7.0f);
}

TEST_F(CarTest, PlayerAxesDriveBrakeThenReverseAndSteer) {
  // The transparent comparator lets find take the string_view without building a string.
  std::map<std::string, float, std::less<>> axes;
  car->AIController = false;
  // The map is captured by reference, so each later write to axes reaches the car on its next
  // read. Axes not in the map read as zero.
  car->axisReader = [&](std::string_view name) {
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second;
  };
  axes["Vertical"] = 1;
  axes["Horizontal"] = -1;
  Step(1);
  // Full left is -1 times the 40 degree lock, and it is reached within a single step. The rear
  // wheels must not steer.
  EXPECT_NEAR(car->FrontLeftWheelCollider->steerAngle(), -40.0f, 1e-4f);
  EXPECT_FLOAT_EQ(car->RearLeftWheelCollider->steerAngle(), 0.0f);
  axes["Horizontal"] = 0;
  Advance(3.0f);
  EXPECT_GT(ForwardSpeed(), 5.0f);
  // Holding "Vertical" down first brakes, then reverses once the car stands.
  axes["Vertical"] = -1;
  Advance(2.0f);
  EXPECT_EQ(car->direction, -1);
  Advance(3.0f);
  EXPECT_LT(ForwardSpeed(), -2.0f);
  // "Jump" is the hand brake.
  axes["Vertical"] = 0;
  axes["Jump"] = 1;
  Advance(3.0f);
  EXPECT_LT(car->speed, 1.0f);
}

TEST_F(CarTest, EngineStopsAndStartsOnRequest) {
  // The call is a toggle. Here it stops the running engine; the same method called by name further
  // down starts it again.
  car->KillOrStartEngine();
  EXPECT_FALSE(car->engineRunning);
  car->gasInput = 1;
  Advance(2.0f);
  EXPECT_LT(car->speed, 0.5f);
  EXPECT_LT(car->engineRPM, 50.0f);
  EXPECT_TRUE(car->CallMethod("KillOrStartEngine"));
  EXPECT_TRUE(car->engineRunning);
  // The throttle has been held since the engine stopped, so the restarted engine must pick it up
  // without new input.
  Advance(2.0f);
  EXPECT_GT(car->speed, 10.0f);
  EXPECT_GT(car->engineRPM, car->minEngineRPM);
}

TEST_F(CarTest, WithoutControlItTakesNoInputAndHolds) {
  car->canControl = false;
  car->gasInput = 1;
  car->steerInput = 1;
  Advance(2.0f);
  EXPECT_LT(car->speed, 0.3f);
  EXPECT_FLOAT_EQ(car->FrontLeftWheelCollider->steerAngle(), 0.0f);
}

TEST_F(CarTest, NonFiniteInputsAreRefusedOnce) {
  car->gasInput = std::nanf("");
  // Drops whatever setup logged, so the count covers this drive alone.
  Log().Clear();
  Advance(1.0f);
  // The bad value stays in place for all 50 steps, yet it may be reported only once.
  EXPECT_EQ(Log().Count(LogLevel::Error), 1);
  EXPECT_TRUE(Log().Contains("gasInput is not finite"));
  // NaN reaching the physics would fail here too, since every comparison with NaN is false.
  EXPECT_LT(car->speed, 0.3f);
  EXPECT_TRUE(std::isfinite(car->transform()->position().x));
}

TEST_F(CarTest, HitchedTrailerFollows) {
  // A trailer behind the car: one axle at its back, the front hitched to the car's tail.
  GameObject* trailer = GameObject::Create("Trailer");
  trailer->transform()->SetPosition(Vector3(0, 0.3f, -5.2f));
  auto* rb = trailer->AddComponent<Rigidbody>();
  rb->SetMass(400);
  GameObject* bed = GameObject::Create("Bed");
  bed->transform()->SetParent(trailer->transform(), false);
  bed->transform()->SetLocalPosition(Vector3(0, 0.8f, 0));
  bed->AddComponent<BoxCollider>()->SetSize(Vector3(1.8f, 0.6f, 3.0f));
  for (float x : {-0.8f, 0.8f}) {
    GameObject* w = GameObject::Create(x < 0 ? "TL" : "TR");
    w->transform()->SetParent(trailer->transform(), false);
    w->transform()->SetLocalPosition(Vector3(x, 0.6f, -0.8f));
    auto* wheel = w->AddComponent<WheelCollider>();
    wheel->SetRadius(0.35f);
    wheel->SetSuspensionDistance(0.2f);
  }
  // The hitch point is fixed in the car's space and then converted to the trailer's, so the anchor
  // matches wherever the car has settled. It lies 2.3 m behind the car's origin and about 2.9 m
  // ahead of the trailer's.
  Vector3 hitchWorld = car->transform()->TransformPoint(Vector3(0, 0.6f, -2.3f));
  auto* joint = trailer->AddComponent<CharacterJoint>();
  joint->SetAxis(Vector3::Up());
  joint->SetSwingAxis(Vector3::Forward());
  joint->SetAnchor(trailer->transform()->InverseTransformPoint(hitchWorld));
  joint->SetConnectedBody(car->rigid.Get());
  auto* part = trailer->AddComponent<TruckTrailer>();
  // Set by hand here, without going through SearchConnect.
  part->carController = Ref<CarPhysicsController>(car);
  Step(25);
  EXPECT_TRUE(part->IsHitched());
  // Reference distance once the joint has settled, used below to show that the hitch neither
  // stretches nor folds.
  float gap = Vector3::Distance(car->transform()->position(), trailer->transform()->position());

  car->maxspeed = 30;
  car->gasInput = 1;
  Advance(8.0f);
  // 30 km/h is 8.3 m/s, or at most 67 m in 8 seconds; reaching z = 30 from -5.2 leaves room for
  // speeding up.
  EXPECT_GT(trailer->transform()->position().z, 30.0f);
  EXPECT_NEAR(Vector3::Distance(car->transform()->position(), trailer->transform()->position()), gap, 0.3f);
  // Through a turn it stays behind the car.
  car->steerInput = 0.5f;
  Advance(4.0f);
  EXPECT_NEAR(Vector3::Distance(car->transform()->position(), trailer->transform()->position()), gap, 0.3f);
  // In the car's space a negative z is behind it, so a trailer that swung alongside would fail
  // even at the right distance.
  Vector3 back = car->transform()->InverseTransformPoint(trailer->transform()->position());
  EXPECT_LT(back.z, -3.0f);
  EXPECT_NEAR(trailer->transform()->up().y, 1.0f, 0.05f);
}

TEST_F(CarTest, SpeedReporterWritesOnceASecond) {
  car->gameObject()->AddComponent<CarSpeedReporter>();
  car->gasInput = 1;
  Log().Clear();
  // The extra half second keeps the end clear of a reporting moment, so a small timing shift can't
  // change the count of three.
  Advance(3.5f);
  int lines = 0;
  // rfind with position 0 matches only at the start of the line, making this a prefix test.
  for (const auto& e : Log().Entries()) lines += e.text.rfind("Car speed: ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(lines, 3);
  EXPECT_TRUE(Log().Contains(" km/h"));
}

class CarDeterminismTest : public testing::RuntimeFixture {
 protected:
  CarDeterminismTest() { SetFrameTime(0.02f); }
};

TEST_F(CarDeterminismTest, SameDriveTwiceGivesBitIdenticalPoses) {
  // Builds the world, drives it for 8 seconds and boils all poses down to one number. Only that
  // number leaves the lambda, so no object pointer is carried across the restart.
  auto run = [&] {
    MakeGround();
    std::vector<CarPhysicsController*> cars;
    for (int i = 0; i < 4; ++i) {
      CarPhysicsController* c = MakeCar("Car" + std::to_string(i), Vector3(i * 6.0f, 0.3f, 0), i * 20.0f);
      c->AIController = true;
      // Throttles run from 0.3 to 0.9 and steering changes sides, so the cars take different
      // paths.
      c->gasInput = 0.3f + 0.2f * i;
      c->steerInput = i % 2 == 0 ? 0.4f : -0.6f;
      c->maxspeed = 25;
      cars.push_back(c);
    }
    std::vector<GameObject*> crates;
    for (int i = 0; i < 10; ++i) {
      GameObject* g = GameObject::Create("Crate");
      // Each crate starts 1 m higher and 0.3 m further along x than the one before, so they tumble
      // into a heap with many contacts, where a change in solving order would show.
      g->transform()->SetPosition(Vector3(3.0f + i * 0.3f, 1.0f + i, 12));
      g->AddComponent<BoxCollider>();
      g->AddComponent<Rigidbody>()->SetMass(30);
      crates.push_back(g);
    }
    Advance(8.0f);
    uint64_t h = 1469598103934665603ull;
    // Hashes the raw bytes of the seven floats, so a difference in the last bit of one value
    // counts. The result depends on order, hence the fixed order of cars, then crates.
    auto mix = [&](const Vector3& p, const Quaternion& q) {
      float values[7] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w};
      unsigned char bytes[sizeof(values)];
      std::memcpy(bytes, values, sizeof(values));
      for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
    };
    for (auto* c : cars) mix(c->transform()->position(), c->transform()->rotation());
    for (auto* g : crates) mix(g->transform()->position(), g->transform()->rotation());
    return h;
  };
  uint64_t first = run();
  // The second run needs an empty runtime, or the first run's objects would take part in it.
  Restart();
  EXPECT_EQ(first, run());
  // A fixed value too, so a change of behaviour shows even when both runs agree. Update it only for a change that
  // is meant, after checking the cars still drive as they should.
  EXPECT_EQ(first, 0x7e16c76de90d82ceull) << std::hex << "poses hash 0x" << first;
}

class DemoSceneTest : public testing::RuntimeFixture {
 protected:
  DemoSceneTest() { SetFrameTime(0.02f); }
};

TEST_F(DemoSceneTest, CarDemoDrivesInACircleAndReportsItsSpeed) {
  ASSERT_TRUE(SceneManager::LoadScene("CarDemo"));
  Step(1);
  GameObject* car = GameObject::Find("DemoCar");
  ASSERT_NE(car, nullptr);
  auto* controller = car->GetComponent<CarPhysicsController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(Log().Count(LogLevel::Error), 0);
  // With the single step before it this makes 8.52 seconds, hence eight whole-second reports.
  Advance(8.5f);
  int lines = 0;
  for (const auto& e : Log().Entries()) lines += e.text.rfind("Car speed: ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(lines, 8);
  // 20 km/h is 5.6 m/s, which at more than 0.3 rad/s means a circle of less than about 19 m
  // radius.
  EXPECT_NEAR(controller->speed, 20.0f, 2.0f);
  // Round and round: it turns and stays near where it started.
  EXPECT_GT(controller->rigid->angularVelocity().y, 0.3f);
  EXPECT_LT(car->transform()->position().Magnitude(), 20.0f);
}

}  // namespace
}  // namespace engine
