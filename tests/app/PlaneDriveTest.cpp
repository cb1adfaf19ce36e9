// The plane level flown as a person watching the screen would, not from a timeline of presses: the pilot opens the
// throttle for the take-off, then works it to hold the height of the next ring ahead (the plane climbs and sinks
// with its power), banks toward the stand once the rings are behind, comes down on a slope to the airfield, lets the
// throttle go after touchdown and taxis onto the stand. The same pilot lands at other frame times; one who keeps full
// power on the approach touches down too fast and crashes. The first ring shows on screen where it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/input/InputSystem.h"
#include "engine/object/Find.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/KeyDriver.h"
#include "missions/checkpoint/Ring.h"
#include "missions/parking/ParkArea.h"
#include "tests/app/PlaySession.h"
#include "tests/app/ScreenProbe.h"
#include "vehicles/air/AirCraftController.h"
#include "vehicles/control/UserVehicles.h"

namespace {

using engine::Vector3;
using engine::testing::KeyDriver;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

constexpr float kRingLift = 2;        // a ring centres on the plane's body, this far above its origin
constexpr float kTouchdownShort = 500;  // m before the stand where the slope meets the ground
constexpr float kSlope = 0.05f;        // of the approach
constexpr float kApproachPower = 0.25f;  // the most throttle on the approach
constexpr float kTaxiSpeed = 8;           // m/s on the ground to the stand
constexpr float kTaxiPower = 0.3f;

class PlanePilot {
 public:
  // `fast`: flies the approach at full power, as a player in a hurry (too fast a touchdown).
  PlanePilot(engine::Runtime& runtime, bool fast)
      : input_(runtime.System<engine::InputSystem>()), fast_(fast), throttle_(input_, {}, 0, 0, false) {
    throttle_.SetLevelPresses({engine::KeyCode::W, {}}, {engine::KeyCode::S, {}});
  }
  ~PlanePilot() {
    throttle_.Release();
    Bank(0);
  }

  void Play(float dt) {
    clock_ += dt;
    engine::GameObject* plane = Plane();
    AirCraftController* air = plane ? plane->GetComponent<AirCraftController>() : nullptr;
    auto* body = plane ? plane->GetComponent<engine::Rigidbody>() : nullptr;
    if (!air || !body || clock_ < 1) return;
    engine::Transform* t = plane->transform();
    const Vector3 at = t->position();
    const float climb = body->velocity().y;
    // The next ring ahead, if any is left.
    Ring* next = nullptr;
    for (Ring* r : engine::FindObjectsOfType<Ring>()) {
      const Vector3 p = r->transform()->position();
      if (Vector3::Dot(p - at, t->forward()) < 5) continue;
      if (!next || Vector3::Distance(p, at) < Vector3::Distance(next->transform()->position(), at)) next = r;
    }
    if (next && !firstRing_) firstRing_ = engine::Ref<Ring>(next);
    ParkArea* stand = Stand();
    float height = at.y;
    int bank = 0;
    // The next ring shows once the last is passed: only a while without one means the rings are done.
    ringless_ = next ? 0 : ringless_ + dt;
    if (next) {
      height = next->transform()->position().y - kRingLift;
    } else if (stand && (landing || ringless_ > 4)) {
      // The approach: a slope down to the ground short of the stand, steering for the stand.
      const Vector3 goal = stand->transform()->position();
      const float distance = Vector3::Distance(Flat(goal), Flat(at));
      height = std::clamp((distance - kTouchdownShort) * kSlope, 0.0f, std::max(at.y, 0.0f));
      const float off = Vector3::SignedAngle(Flat(t->forward()), Flat(goal) - Flat(at), Vector3::Up());
      if (std::fabs(off) > 1.5f && std::fabs(air->RollAngle) < 12) bank = off > 0 ? 1 : -1;
      landing = true;
    }
    Bank(bank);
    if (landing && onGround(*air, at)) {
      // Down: rolled out, then taxied at a walking pace onto the stand, the throttle closed over its last metres.
      touchedDown = true;
      const float left = stand ? Vector3::Distance(Flat(stand->transform()->position()), Flat(at)) : 0;
      const float taxi = left > 15 && air->ForwardSpeed < kTaxiSpeed ? kTaxiPower : 0.0f;
      throttle_.HoldLevel(air->Throttle, taxi, 0.01f);
      return;
    }
    // The climb wanted for the height, and the power that gives it (more power, more lift).
    const float wantedClimb = std::clamp((height - at.y) * 0.25f, -4.0f, 4.0f);
    // On the approach the power stays low, so the plane slows for its touchdown.
    const float power = std::clamp(0.55f + 0.08f * (wantedClimb - climb) + 0.02f * (height - at.y), 0.0f,
                                   landing && !fast_ ? (at.y > height - 3 ? kApproachPower : 2 * kApproachPower) : 1.0f);
    throttle_.HoldLevel(air->Throttle, clock_ < 4 ? 1.0f : power, 0.02f);
  }

  Ring* firstRing() const { return firstRing_.Get(); }
  bool landing = false;      // the rings are behind: on the approach
  bool touchedDown = false;  // on the ground after the flight

 private:
  static engine::GameObject* Plane() {
    UserVehicles* vehicles = UserVehicles::unSafeSington();
    return vehicles ? vehicles->nowUserCar.Get() : nullptr;
  }
  static ParkArea* Stand() {
    auto areas = engine::FindObjectsOfType<ParkArea>(true);
    return areas.empty() ? nullptr : areas.front();
  }
  static bool onGround(const AirCraftController& air, Vector3 at) { return at.y < 1.0f && air.ForwardSpeed >= 0; }
  // Rolls toward a side with the arrow keys (0: level).
  void Bank(int side) {
    if (side == bank_) return;
    if (bank_ != 0) input_.InjectKey(bank_ > 0 ? engine::KeyCode::RightArrow : engine::KeyCode::LeftArrow, false);
    if (side != 0) input_.InjectKey(side > 0 ? engine::KeyCode::RightArrow : engine::KeyCode::LeftArrow, true);
    bank_ = side;
  }

  engine::InputSystem& input_;
  bool fast_;
  KeyDriver throttle_;  // works the throttle keys to a throttle setting
  float clock_ = 0, ringless_ = 0;
  int bank_ = 0;
  engine::Ref<Ring> firstRing_;
};

struct PlaneCase {
  const char* name;
  float frameTime;
  bool fast = false;  // lands too fast on purpose
};

void PrintTo(const PlaneCase& c, std::ostream* os) { *os << c.name; }

class PlaneDrive : public worksite::testing::PlaySession, public ::testing::WithParamInterface<PlaneCase> {};

TEST_P(PlaneDrive, ThePilotFliesTheRingsAndLands) {
  const PlaneCase& c = GetParam();
  Start("Mode_Plane", 0, c.frameTime);
  PlanePilot pilot(*runtime, c.fast);
  bool looked = false;
  for (float t = 0; t < 170 && !Logged("MissionComplete: Plane_Level1") && !LoggedStarting("Crashed: ");
       t += c.frameTime) {
    pilot.Play(c.frameTime);
    runtime->Step(c.frameTime);
    if (std::getenv("PLANE_TRACE") && std::fmod(t, 2.0f) < c.frameTime)
      if (auto* v = UserVehicles::unSafeSington(); v && v->nowUserCar)
        std::cerr << "  at " << t << " pos " << v->nowUserCar->transform()->position().x << ","
                  << v->nowUserCar->transform()->position().y << "," << v->nowUserCar->transform()->position().z
                  << " landing " << pilot.landing << "\n";
    Ring* ring = pilot.firstRing();
    auto* plane = UserVehicles::unSafeSington() ? UserVehicles::unSafeSington()->nowUserCar.Get() : nullptr;
    if (!looked && ring && plane &&
        Vector3::Distance(ring->transform()->position(), plane->transform()->position()) < 120) {
      looked = true;
      // The first ring ahead shows in its colour where it stands: the middle of its top bar.
      const Vector3 top = ring->transform()->position() + ring->transform()->up() * 12;
      const auto spot = worksite::testing::LookAt(top, 1);
      EXPECT_TRUE(spot.visible) << "the first ring is in view";
      EXPECT_GT(worksite::testing::ShareOfColour(spot, {255, 204, 26, 255}), 0.5f)
          << "its frame's colour shows at (" << spot.x << ", " << spot.y << ")";
    }
  }
  if (c.fast) {
    // Too fast a touchdown wrecks the plane: the crash, then its fail panel, and no win.
    for (float t = 0; t < 5; t += c.frameTime) runtime->Step(c.frameTime);
    EXPECT_TRUE(LoggedStarting("Hard landing: Plane1 at "));
    EXPECT_TRUE(Logged("Crashed: Plane_Level1"));
    EXPECT_TRUE(Logged("Fail panel: Crashed"));
    EXPECT_FALSE(Logged("MissionComplete: Plane_Level1"));
  } else {
    EXPECT_TRUE(Logged("MissionComplete: Plane_Level1"));
    EXPECT_FALSE(LoggedStarting("Crashed: "));
    EXPECT_FALSE(LoggedStarting("Hard landing: "));
    EXPECT_TRUE(pilot.touchedDown);
  }
  EXPECT_TRUE(LoggedStarting("EnterTarget:Plane1")) << "at least one ring flown through";
  EXPECT_TRUE(LoggedStarting("Landing gear Lowered at ")) << "the gear came down on the approach";
  ExpectNoErrors();
  DumpLogOnFailure();
}

INSTANTIATE_TEST_SUITE_P(Plane, PlaneDrive,
                         ::testing::Values(PlaneCase{"At60Frames", 1.0f / 60}, PlaneCase{"At30Frames", 1.0f / 30},
                                           PlaneCase{"At100Frames", 1.0f / 100},
                                           PlaneCase{"LandedTooFast", 1.0f / 60, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
