// The plane level flown as a person watching the screen would, not from a timeline of presses: the pilot opens the
// throttle for the take-off, then follows the circuit over the city, banking toward a point ahead on it and working
// the throttle to hold its height (the plane climbs and sinks with its power); after the last turn it comes down on
// a slope to the airstrip, lets the throttle go after touchdown and taxis onto the stand. The same pilot lands at
// other frame times; one who keeps full power on the approach touches down too fast and crashes. The first ring
// shows on screen where it stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/object/Find.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/KeyDriver.h"
#include "missions/checkpoint/Ring.h"
#include "missions/parking/ParkArea.h"
#include "missions/rule/CarParkGameRule.h"
#include "tests/app/PlaySession.h"
#include "tests/app/ScreenProbe.h"
#include "vehicles/air/AirCraftController.h"
#include "vehicles/control/UserVehicles.h"

namespace {

using engine::Vector3;
using engine::testing::KeyDriver;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

constexpr float kRingLift = 2;          // the circuit's points ride this far above the plane's origin
constexpr float kLookAhead = 250;       // m ahead on the circuit the pilot steers for
constexpr float kMaxBank = 25;          // degrees
constexpr float kApproachBank = 8;      // degrees, the most on the final approach
constexpr float kLineUp = 300;          // m ahead on the strip's line the final approach steers for
constexpr float kMaxNoseUp = 4;         // degrees
constexpr float kMaxNoseDown = 3;       // degrees, a hurried approach
constexpr float kPitchSpeed = 100;      // m/s, below which the nose stays level (it would lose more)
constexpr float kTouchdownShort = 450;  // m before the stand where the slope meets the ground
constexpr float kSlope = 0.05f;         // of the approach
constexpr float kApproachPower = 0.25f;  // the most throttle on the approach
constexpr float kTaxiSpeed = 15;          // m/s on the ground to the stand
constexpr float kTaxiPower = 0.3f;
constexpr float kDeg = 57.29578f;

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
    Pitch(0);
  }

  void Play(float dt) {
    clock_ += dt;
    engine::GameObject* plane = Plane();
    AirCraftController* air = plane ? plane->GetComponent<AirCraftController>() : nullptr;
    auto* body = plane ? plane->GetComponent<engine::Rigidbody>() : nullptr;
    if (!air || !body || clock_ < 1) return;
    if (circuit_.empty()) {
      circuit_ = Circuit();
      // The final approach begins where the circuit's last turn ends: from there its points run straight on.
      for (size_t k = circuit_.size() - 1; k > 1 && finalLeg_ == 0; --k)
        if (std::fabs(circuit_[k].x - circuit_[k - 1].x) > 1) finalLeg_ = k + 1;
    }
    engine::Transform* t = plane->transform();
    const Vector3 at = t->position();
    const float climb = body->velocity().y;
    WatchRings(at, t->forward());
    ParkArea* stand = Stand();
    float height = at.y;
    Vector3 goal = at + t->forward() * 100;
    if (!landing && !circuit_.empty()) {
      // Along the circuit: the first point not yet reached, never back; on the approach after the last turn.
      // (A point is reached once the plane is past the line across the path there.)
      while (next_ + 1 < circuit_.size() &&
             Vector3::Dot(Flat(circuit_[next_] - at), Flat(circuit_[next_ + 1] - circuit_[next_])) < 0)
        ++next_;
      if (next_ > 0 && next_ >= finalLeg_) landing = true;
      height = circuit_[next_].y - kRingLift;
      goal = Ahead(at);
    }
    float maxBank = kMaxBank;
    if (landing && stand) {
      // The approach: a slope down to the ground short of the stand, steering gently for the line through the
      // stand along the strip (the last circuit points run along it), a long way ahead.
      const Vector3 place = stand->transform()->position();
      const float distance = Vector3::Distance(Flat(place), Flat(at));
      height = std::clamp((distance - kTouchdownShort) * kSlope, 0.0f, std::max(at.y, 0.0f));
      const Vector3 along = (Flat(place) - Flat(circuit_[finalLeg_ - 1])).Normalized();
      goal = distance > kLineUp ? place - along * (distance - kLineUp) : place;
      maxBank = kApproachBank;
    }
    if (landing && onGround(*air, at)) {
      // Down: rolled out straight (the roll keys also yaw it, which on its wheels at speed would swing it off the
      // strip), then steered and taxied at a steady pace onto the stand, the throttle closed over its last metres.
      touchedDown = true;
      if (air->ForwardSpeed < kTaxiSpeed * 2) Steer(*air, t->forward(), goal - at, kApproachBank);
      else Bank(0);
      const float left = stand ? Vector3::Distance(Flat(stand->transform()->position()), Flat(at)) : 0;
      const float taxi = left > 15 && air->ForwardSpeed < kTaxiSpeed ? kTaxiPower : 0.0f;
      throttle_.HoldLevel(air->Throttle, taxi, 0.01f);
      return;
    }
    Steer(*air, t->forward(), goal - at, maxBank);
    // The climb wanted for the height, and the power that gives it (more power, more lift); in the circuit's turns,
    // where the bank spills lift, the nose comes up a little too.
    const float wantedClimb = std::clamp((height - at.y) * 0.25f, -4.0f, 4.0f);
    const float noseUp = -air->PitchAngle * kDeg;
    if (landing && fast_)  // in a hurry: full power, pushing the nose down onto the slope
      Pitch(at.y > height + 1 && noseUp > -kMaxNoseDown ? -1 : 0);
    else
      Pitch(!landing && wantedClimb - climb > 1 && noseUp < kMaxNoseUp && air->ForwardSpeed > kPitchSpeed ? 1 : 0);
    // On the approach the power stays low, so the plane slows for its touchdown.
    const float power = landing && fast_ ? 1.0f
                        : std::clamp(0.55f + 0.08f * (wantedClimb - climb) + 0.02f * (height - at.y), 0.0f,
                                     landing ? (at.y > height - 3 ? kApproachPower : 2 * kApproachPower) : 1.0f);
    throttle_.HoldLevel(air->Throttle, clock_ < 4 ? 1.0f : power, 0.02f);
  }

  Ring* firstRing() const { return firstRing_.Get(); }
  bool landing = false;      // past the circuit's last turn: on the approach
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
  // The circuit's points as the level lays them out (its flight paths' first road).
  static std::vector<Vector3> Circuit() {
    std::vector<Vector3> points;
    CarParkGameRule* rule = CarParkGameRule::single.Get();
    if (!rule || !rule->skySplines || rule->skySplines->roads.empty() || !rule->skySplines->roads.front()) return points;
    for (const auto& p : rule->skySplines->roads.front()->ControlPoints())
      if (p) points.push_back(p->transform()->position());
    return points;
  }
  // The point kLookAhead along the circuit from the next one.
  Vector3 Ahead(Vector3 at) {
    size_t i = next_;
    float left = kLookAhead - Vector3::Distance(Flat(circuit_[i]), Flat(at));
    while (left > 0 && i + 1 < circuit_.size()) {
      left -= Vector3::Distance(Flat(circuit_[i]), Flat(circuit_[i + 1]));
      ++i;
    }
    return circuit_[i];
  }
  static bool onGround(const AirCraftController& air, Vector3 at) { return at.y < 1.0f && air.ForwardSpeed >= 0; }
  // Banks toward `way`, more the further off it lies, up to `maxBank` degrees.
  void Steer(const AirCraftController& air, Vector3 forward, Vector3 way, float maxBank) {
    const float off = Vector3::SignedAngle(Flat(forward), Flat(way), Vector3::Up());
    const float wanted = std::clamp(off * 1.5f, -maxBank, maxBank);
    const float roll = air.RollAngle * kDeg;
    Bank(std::fabs(wanted - roll) < 3 ? 0 : (wanted > roll ? 1 : -1));
  }
  void WatchRings(Vector3 at, Vector3 forward) {
    if (firstRing_) return;
    // The ring to fly through (the small rings leading to it are stars).
    for (Ring* r : engine::FindObjectsOfType<Ring>())
      if (r->gameObject()->name() == "RingPoint" && Vector3::Dot(r->transform()->position() - at, forward) > 5)
        firstRing_ = engine::Ref<Ring>(r);
  }
  // Brings the nose up with the down arrow, down with the up arrow (0: lets it level again).
  void Pitch(int up) {
    if (up == pitch_) return;
    if (pitch_ != 0) input_.InjectKey(pitch_ > 0 ? engine::KeyCode::DownArrow : engine::KeyCode::UpArrow, false);
    if (up != 0) input_.InjectKey(up > 0 ? engine::KeyCode::DownArrow : engine::KeyCode::UpArrow, true);
    pitch_ = up;
  }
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
  float clock_ = 0;
  int bank_ = 0, pitch_ = 0;
  std::vector<Vector3> circuit_;
  size_t next_ = 0, finalLeg_ = 0;
  engine::Ref<Ring> firstRing_;
};

// Writes each change of the flying keys as an input script line, at the time of the frame that first sees it.
class KeyRecorder {
 public:
  KeyRecorder(const engine::InputSystem& input, const char* path) : input_(input) {
    if (path) out_.open(path);
  }
  void Sample(double time) {
    if (!out_.is_open()) return;
    for (auto& [key, name, held] : keys_) {
      if (input_.GetKey(key) == held) continue;
      held = !held;
      // Never past the frame's own time, or the replay would hold the key one frame late.
      out_ << "{\"t\":" << std::floor(time * 1e4) / 1e4 << ",\"key\":\"" << name << "\",\"down\":"
           << (held ? "true" : "false") << "}\n";
    }
  }

 private:
  struct Key {
    engine::KeyCode key;
    const char* name;
    bool held;
  };
  const engine::InputSystem& input_;
  std::ofstream out_;
  std::vector<Key> keys_{{engine::KeyCode::W, "w", false},          {engine::KeyCode::S, "s", false},
                         {engine::KeyCode::LeftArrow, "left", false}, {engine::KeyCode::RightArrow, "right", false},
                         {engine::KeyCode::UpArrow, "up", false},     {engine::KeyCode::DownArrow, "down", false}};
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
  // PLANE_RECORD=file writes the keys the pilot held as an input script (how PlaneRun.jsonl, the replayed flight,
  // is made).
  KeyRecorder recorder(runtime->System<engine::InputSystem>(), std::getenv("PLANE_RECORD"));
  bool looked = false, overTheCity = false, gearDownBeforeTouchdown = false, ringed = false;
  for (float t = 0; t < 200 && !Logged("MissionComplete: Plane_Level1") && !LoggedStarting("Crashed: ");
       t += c.frameTime) {
    pilot.Play(c.frameTime);
    runtime->Step(c.frameTime);
    recorder.Sample(runtime->Clock().unscaledTime);
    if (auto* v = UserVehicles::unSafeSington(); v && v->nowUserCar) {
      const Vector3 at = v->nowUserCar->transform()->position();
      // The city's middle, its blocks up to 190 m out each way.
      overTheCity = overTheCity || (std::fabs(at.x) < 150 && std::fabs(at.z) < 150 && at.y > 20);
    }
    if (std::getenv("PLANE_TRACE") && !ringed && (ringed = LoggedStarting("EnterTarget:")))
      std::cerr << "  first ring passed at frame " << std::lround(t / c.frameTime) + 1 << "\n";
    if (!pilot.touchedDown) gearDownBeforeTouchdown = LoggedStarting("Landing gear Lowered at ");
    if (std::getenv("PLANE_TRACE") && std::fmod(t, 2.0f) < c.frameTime)
      if (auto* v = UserVehicles::unSafeSington(); v && v->nowUserCar)
        std::cerr << "  at " << t << " pos " << v->nowUserCar->transform()->position().x << ","
                  << v->nowUserCar->transform()->position().y << "," << v->nowUserCar->transform()->position().z
                  << " landing " << pilot.landing << " speed "
                  << v->nowUserCar->GetComponent<AirCraftController>()->ForwardSpeed << " throttle "
                  << v->nowUserCar->GetComponent<AirCraftController>()->Throttle << " pitch "
                  << v->nowUserCar->GetComponent<AirCraftController>()->PitchAngle * kDeg << " roll "
                  << v->nowUserCar->GetComponent<AirCraftController>()->RollAngle * kDeg << "\n";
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
  EXPECT_TRUE(overTheCity) << "the circuit crosses the city";
  EXPECT_TRUE(gearDownBeforeTouchdown) << "the gear came down on the approach, before the wheels met the ground";
  ExpectNoErrors();
  DumpLogOnFailure();
}

INSTANTIATE_TEST_SUITE_P(Plane, PlaneDrive,
                         ::testing::Values(PlaneCase{"At60Frames", 1.0f / 60}, PlaneCase{"At30Frames", 1.0f / 30},
                                           PlaneCase{"At100Frames", 1.0f / 100},
                                           PlaneCase{"LandedTooFast", 1.0f / 60, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
