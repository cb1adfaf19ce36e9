// The crane levels played as a person watching the screen would, not from a timeline of presses: the key driver
// takes the crane truck to the site's guide point, the player switches to crane work, and for each container lifts
// the empty hook clear of the stacks, swings the arm round and the boom up or down until the hook hangs over it,
// lets the hook down until it takes hold, lifts it clear, sets the boom to an empty drop zone's reach (the lowest,
// then the nearest; the flatbed when its step runs), swings over it, lets it down until the zone holds it and lifts
// the hook off. Every step watches where things are, so the same player wins at other frame times. The first drop
// zone shows on screen where it lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/object/Find.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/KeyDriver.h"
#include "missions/guide/GuidePointNode.h"
#include "tests/app/PlaySession.h"
#include "tests/app/ScreenProbe.h"
#include "vehicles/control/CargoBox.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/crane/ContainerArea.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/crane/DiscControl.h"

namespace {

using engine::Vector3;
using engine::testing::KeyDriver;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// The crane panel's buttons (pixels from the bottom left of the 1280 x 720 screen).
const engine::Vector2 kChange(1180, 300);
const KeyDriver::Press kSwingLeft{engine::KeyCode::None, engine::Vector2(90, 110)};
const KeyDriver::Press kSwingRight{engine::KeyCode::None, engine::Vector2(230, 110)};
const KeyDriver::Press kArmUp{engine::KeyCode::None, engine::Vector2(420, 200)};
const KeyDriver::Press kArmDown{engine::KeyCode::None, engine::Vector2(420, 80)};
const KeyDriver::Press kCordUp{engine::KeyCode::None, engine::Vector2(1050, 200)};
const KeyDriver::Press kCordDown{engine::KeyCode::None, engine::Vector2(1050, 80)};

constexpr float kSwingTolerance = 1.5f;  // degrees between the hook's bearing and the target's
constexpr float kClear = 3.2f;           // m the hook lifts a container above its base
constexpr float kReachTolerance = 0.2f;  // m between the hook's reach and the target's
constexpr float kCargoHeight = 2.6f;     // m, of every container

class CranePlayer {
 public:
  explicit CranePlayer(engine::Runtime& runtime)
      : input_(runtime.System<engine::InputSystem>()), driver_(input_, {}, 0, 0, false) {
    driver_.arriveDistance = 0.5f;
  }
  ~CranePlayer() { driver_.Release(); }

  void Play(float dt) {
    clock_ += dt;
    stateTime_ += dt;
    engine::GameObject* car = Car();
    auto* body = car ? car->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body || clock_ < 1) return driver_.Release();
    engine::Transform* t = car->transform();
    if (state_ == State::Drive || state_ == State::Switch) {
      driver_.Drive(t->position(), t->forward(), Vector3::Dot(body->velocity(), t->forward()), dt);
    }
    Think(car, dt);
  }

  int hooked = 0;    // containers taken on the hook
  int set = 0;       // containers set down in a zone
  bool dropped = false;  // a container came off the hook outside a zone
  ContainerArea* firstZone() const { return firstZone_.Get(); }

 private:
  enum class State { Drive, Switch, Unfold, Choose, SwingToCargo, Lower, Lift, SwingToZone, SetDown, Release };

  static engine::GameObject* Car() {
    UserVehicles* vehicles = UserVehicles::unSafeSington();
    return vehicles ? vehicles->nowUserCar.Get() : nullptr;
  }
  void Go(State s) {
    best_ = 1e9f;
    blocked_ = 0;
    longWay_ = false;
    if (std::getenv("CRANE_TRACE")) std::cerr << "crane state " << static_cast<int>(s) << " at " << clock_ << "\n";
    state_ = s;
    stateTime_ = 0;
  }
  void Tap(engine::Vector2 at) {
    input_.InjectMouseMove(at);
    input_.InjectMouseButton(0, true);
    input_.InjectMouseButton(0, false);
  }
  // The hook's bearing against the target's, round the crane's turning body, in degrees (positive: the target lies
  // clockwise seen from above): the short way round, or the long way once the short one was found blocked (the
  // cab stops a load).
  float Bearing(const CraneControl& crane, Vector3 target) const {
    const Vector3 pivot = Flat(crane.body->transform()->position());
    const float shortWay = Vector3::SignedAngle(Flat(crane.disc->transform()->position()) - pivot, Flat(target) - pivot,
                                                Vector3::Up());
    if (!longWay_ || std::fabs(shortWay) < 5) return shortWay;
    // Round the way chosen when the other was found blocked, also once past the point opposite the target (where
    // the short way changes sides).
    if ((shortWay > 0) == (longWayTurn_ > 0)) return shortWay;
    return shortWay > 0 ? shortWay - 360 : shortWay + 360;
  }
  // The pair of buttons worked now (changing lets the other pair go).
  enum class Pair { None, Swing, Arm, Cord };
  void Presses(Pair pair) {
    if (pair_ == pair) return;
    pair_ = pair;
    if (pair == Pair::Swing) driver_.SetLevelPresses(kSwingRight, kSwingLeft);
    if (pair == Pair::Arm) driver_.SetLevelPresses(kArmDown, kArmUp);  // the boom down reaches further
    if (pair == Pair::Cord) driver_.SetLevelPresses(kCordUp, kCordDown);
  }
  // The hook's reach from the turning body against the target's, m (positive: too far out).
  float Reach(const CraneControl& crane, Vector3 target) const {
    const Vector3 pivot = Flat(crane.body->transform()->position());
    return Vector3::Distance(Flat(crane.disc->transform()->position()), pivot) - Vector3::Distance(Flat(target), pivot);
  }
  // Over `target`: round to its bearing, then the boom up or down to its reach, then round again; true once the
  // hook hangs still there.
  bool Over(const CraneControl& crane, Vector3 target, float dt) {
    if (aim_ == 1) {
      Presses(Pair::Arm);
      driver_.HoldLevel(Reach(crane, target), 0, kReachTolerance);
      if (driver_.LevelReached()) aim_ = 2;
      return false;
    }
    const bool there = Swing(crane, target, dt);
    if (there && aim_ == 0) {
      aim_ = std::fabs(Reach(crane, target)) > kReachTolerance ? 1 : 2;
      still_ = 0;
      return false;
    }
    if (there) aim_ = 0;
    return there;
  }
  // Swings toward `target`; true once the hook hangs still over it.
  bool Swing(const CraneControl& crane, Vector3 target, float dt) {
    Presses(Pair::Swing);
    const float bearing = Bearing(crane, target);
    driver_.HoldLevel(-bearing, 0, kSwingTolerance);
    // Held round without getting nearer for a while: blocked that way, so round the other way.
    if (std::fabs(bearing) < best_ - 0.5f) {
      best_ = std::fabs(bearing);
      blocked_ = 0;
    } else if (!driver_.LevelReached() && (blocked_ += dt) > 2) {
      longWay_ = !longWay_;
      longWayTurn_ = bearing > 0 ? -1 : 1;
      best_ = 1e9f;
      blocked_ = 0;
    }
    const Vector3 hook = crane.disc->transform()->position();
    const float moved = Vector3::Distance(hook, lastHook_) / std::max(dt, 1e-4f);
    lastHook_ = hook;
    still_ = driver_.LevelReached() && moved < 0.15f ? still_ + dt : 0;
    return still_ > 0.6f;
  }
  // The hook has not moved up or down for a second (the cord is at its end).
  bool Stalled(const CraneControl& crane, float dt) {
    const float y = crane.disc->transform()->position().y;
    stalled_ = std::fabs(y - lastY_) < 0.5f * dt ? stalled_ + dt : 0;
    lastY_ = y;
    return stalled_ > 1;
  }
  // Holds the cord at `height` for the hook (m above the ground).
  void Cord(const CraneControl& crane, float height) {
    Presses(Pair::Cord);
    driver_.HoldLevel(crane.disc->transform()->position().y, height, 0.05f);
  }
  // A container still to set down, the nearest the hook first; the chosen one of a flatbed step comes with it.
  CargoBox* NextCargo(const CraneControl& crane) const {
    CargoBox* best = nullptr;
    const Vector3 hook = crane.disc->transform()->position();
    // What stands in a filled zone is done with (the zone may show its own copy of what was set down there).
    std::vector<Vector3> filled;
    for (ContainerArea* z : engine::FindObjectsOfType<ContainerArea>(true))
      if (!z->isEmpty) filled.push_back(Flat(z->transform()->position()));
    for (CargoBox* c : engine::FindObjectsOfType<CargoBox>()) {
      const Vector3 at = Flat(c->transform()->position());
      const bool placed = std::any_of(placed_.begin(), placed_.end(), [&](const auto& p) { return p.Get() == c; }) ||
                          std::any_of(filled.begin(), filled.end(), [&](Vector3 z) { return Vector3::Distance(z, at) < 1.5f; });
      if (!c->isAlone || placed) continue;
      if (!best || Vector3::Distance(Flat(c->transform()->position()), Flat(hook)) <
                       Vector3::Distance(Flat(best->transform()->position()), Flat(hook)))
        best = c;
    }
    return best;
  }
  // The top of the highest container standing in a zone (0 with none).
  static float HighestStack() {
    float top = 0;
    for (ContainerArea* z : engine::FindObjectsOfType<ContainerArea>(true))
      if (!z->isEmpty) top = std::max(top, z->transform()->position().y + kCargoHeight);
    return top;
  }
  // An empty drop zone shown now, the lowest first, then the nearest to the hook.
  ContainerArea* NextZone(const CraneControl& crane) const {
    ContainerArea* best = nullptr;
    const Vector3 hook = crane.disc->transform()->position();
    for (ContainerArea* z : engine::FindObjectsOfType<ContainerArea>()) {
      if (!z->isEmpty) continue;
      const Vector3 p = z->transform()->position();
      if (!best) {
        best = z;
        continue;
      }
      const Vector3 b = best->transform()->position();
      if (p.y < b.y - 0.5f || (std::fabs(p.y - b.y) <= 0.5f && Vector3::Distance(Flat(p), Flat(hook)) <
                                                                  Vector3::Distance(Flat(b), Flat(hook))))
        best = z;
    }
    return best;
  }

  // The carried container has gone into the zone it was brought to (`lowered`: let down there; else still
  // swinging, when only a container off the hook counts): done with it.
  bool TakenByZone(bool lowered = false) {
    ContainerArea* zone = zone_.Get();
    if (!zone || zone->isEmpty || (!lowered && (!cargo_ || !cargo_->isAlone))) return false;
    ++set;
    placed_.push_back(cargo_);
    driver_.Release();
    Go(State::Release);
    return true;
  }

  void Think(engine::GameObject* car, float dt) {
    CraneControl* crane = car->GetComponentInChildren<CraneControl>();
    if (std::getenv("CRANE_TRACE") && crane && crane->disc && crane->body && crane->discCrodItem &&
        std::fmod(clock_, 1.0f) < dt) {
      const Vector3 hook = crane->disc->transform()->position();
      const Vector3 truck = car->transform()->position();
      std::cerr << "  at " << clock_ << " truck " << truck.x << "," << truck.z << " hook " << hook.x << ","
                << hook.y << "," << hook.z;
      if (cargo_) {
        const Vector3 c = cargo_->transform()->position();
        std::cerr << " cargo " << c.x << "," << c.y << "," << c.z << " bearing " << Bearing(*crane, c);
      }
      std::cerr << " cord " << crane->discCrodItem->GetCurrentValue() << " limit " << crane->discCrodLimit.x << ".."
                << crane->discCrodLimit.y << " input " << crane->handerStretchInput.x << "," << crane->handerStretchInput.y
                << " turn " << crane->craneRotationInput.x << "," << crane->craneRotationInput.y << " arm "
                << (crane->hander ? crane->hander->GetCurrentValue() : 0) << " aim " << aim_ << "\n";
    }
    switch (state_) {
      case State::Drive: {
        // To the site's guide point, then stop there.
        GuidePointNode* site = nullptr;
        for (GuidePointNode* g : engine::FindObjectsOfType<GuidePointNode>())
          if (g->isActive) site = g;
        if (site && !routed_) {
          routed_ = true;
          driver_.SetRoute({site->transform()->position()}, 4, 1.5f);
        }
        if (routed_ && driver_.Arrived()) Go(State::Switch);
        return;
      }
      case State::Switch:
        if (!driver_.Arrived()) return;
        driver_.Release();
        Tap(kChange);
        Go(State::Unfold);
        return;
      case State::Unfold:
        if (!crane || !crane->disc || !crane->body || !crane->inOpenState || crane->IsCraneInProsess() ||
            stateTime_ < 1)
          return;
        Go(State::Choose);
        return;
      default:
        break;
    }
    // From here on the crane is worked: it is there, or there is nothing to do.
    if (!crane || !crane->disc || !crane->body) return driver_.Release();
    switch (state_) {
      case State::Drive:
      case State::Switch:
      case State::Unfold:
        return;
      case State::Choose:
        cargo_ = engine::Ref<CargoBox>(NextCargo(*crane));
        if (!cargo_) return driver_.Release();
        Go(State::SwingToCargo);
        return;
      case State::SwingToCargo: {
        CargoBox* cargo = cargo_.Get();
        if (!cargo) return Go(State::Choose);
        // First the hook above the container's top, then round over it: one pair of buttons at a time.
        if (!heightSet_) {
          // Clear of the stacks it swings over too, or it comes down onto what it has just set down and lifts it
          // out again (or as high as the cord goes with the boom where it is).
          Cord(*crane, std::max(cargo->transform()->position().y, HighestStack()) + 2.5f);
          heightSet_ = driver_.LevelReached() || Stalled(*crane, dt);
          return;
        }
        if (!cargo->isAlone) {  // taken on the way down to it
          heightSet_ = false;
          aim_ = 0;
          Go(State::Lower);
          return;
        }
        if (Over(*crane, cargo->transform()->position(), dt)) {
          heightSet_ = false;
          Go(State::Lower);
        }
        return;
      }
      case State::Lower: {
        CargoBox* cargo = cargo_.Get();
        if (!cargo) return Go(State::Choose);
        if (!cargo->isAlone) {
          ++hooked;
          base_ = cargo->transform()->position().y;
          Go(State::Lift);
          return;
        }
        Cord(*crane, cargo->transform()->position().y - 1);  // on down until the hook takes hold
        return;
      }
      case State::Lift:
        if (!cargo_ || cargo_->isAlone) {
          dropped = true;
          return Go(State::Choose);
        }
        Cord(*crane, base_ + kClear);
        if (driver_.LevelReached() || Stalled(*crane, dt)) {
          zone_ = engine::Ref<ContainerArea>(NextZone(*crane));
          if (!zone_) return;
          if (!firstZone_) firstZone_ = zone_;
          // To the zone's reach before swinging in: beside a stack two high the carried container's plates would
          // block the boom's move.
          aim_ = 1;
          Go(State::SwingToZone);
        }
        return;
      case State::SwingToZone: {
        ContainerArea* zone = zone_.Get();
        // Brought low over its zone on the way, the container is taken there before the hook stops.
        if (TakenByZone()) return;
        if (!zone || !zone->isEmpty) {
          zone_ = engine::Ref<ContainerArea>(NextZone(*crane));
          return;
        }
        if (Over(*crane, zone->transform()->position(), dt)) Go(State::SetDown);
        return;
      }
      case State::SetDown: {
        ContainerArea* zone = zone_.Get();
        if (TakenByZone(true)) return;
        if (!cargo_ || cargo_->isAlone) {
          dropped = true;
          return Go(State::Choose);
        }
        Cord(*crane, (zone ? zone->transform()->position().y : 0) - 1);
        return;
      }
      case State::Release:
        // A moment standing, then the hook up off the container.
        if (stateTime_ < 1.2f) return;
        Cord(*crane, base_ + 100);
        if (stateTime_ > 2.2f) {
          driver_.Release();
          Go(State::Choose);
        }
        return;
    }
  }

  engine::InputSystem& input_;
  KeyDriver driver_;
  State state_ = State::Drive;
  float clock_ = 0, stateTime_ = 0, still_ = 0, base_ = 0, stalled_ = 0, lastY_ = 0;
  float best_ = 1e9f, blocked_ = 0;  // the swing's nearest bearing so far, and the time since it got nearer
  bool longWay_ = false;
  int longWayTurn_ = 1;  // the sign of the bearing held on the long way round
  bool routed_ = false, heightSet_ = false;
  Pair pair_ = Pair::None;
  int aim_ = 0;  // over a target: 0 swinging, 1 reaching, 2 swinging again
  Vector3 lastHook_;
  engine::Ref<CargoBox> cargo_;
  engine::Ref<ContainerArea> zone_, firstZone_;
  std::vector<engine::Ref<CargoBox>> placed_;  // set down already
};

struct CraneCase {
  std::string name;
  int level;
  float frameTime;
};

void PrintTo(const CraneCase& c, std::ostream* os) { *os << c.name; }

class CraneDrive : public worksite::testing::PlaySession, public ::testing::WithParamInterface<CraneCase> {};

TEST_P(CraneDrive, ThePlayerWinsTheLevelWatchingTheScreen) {
  const CraneCase& c = GetParam();
  Start("Mode_StoryLine", c.level > 1 ? c.level : 0, c.frameTime);
  CranePlayer player(*runtime);
  const std::string key = "ConstructionCrane_Level" + std::to_string(c.level);
  bool looked = false;
  for (float t = 0; t < 300 && !Logged("MissionComplete: " + key); t += c.frameTime) {
    player.Play(c.frameTime);
    runtime->Step(c.frameTime);
    if (!looked && player.firstZone()) {
      // Over the first zone the player is about to fill, its green marking shows where it lies.
      looked = true;
      const auto spot = worksite::testing::LookAt(player.firstZone()->transform()->position() + Vector3(0, -1.1f, 0), 4);
      EXPECT_TRUE(spot.visible) << "the first zone is in view";
      EXPECT_GT(worksite::testing::ShareOfColour(spot, {40, 220, 60, 255}), 0.3f)
          << "its marking's green shows at (" << spot.x << ", " << spot.y << ")";
    }
  }
  EXPECT_TRUE(Logged("MissionComplete: " + key));
  EXPECT_FALSE(player.dropped) << "no container came off the hook outside a zone";
  EXPECT_GE(player.hooked, 1);
  ExpectNoErrors();
  DumpLogOnFailure();
}

// Every level, the first also at 1/30 and 1/100 s a frame, and one that stacks a second layer (with its flatbed
// step) at 1/30.
std::vector<CraneCase> CraneLevels() {
  std::vector<CraneCase> cases{{"Level1At30Frames", 1, 1.0f / 30}, {"Level1At100Frames", 1, 1.0f / 100},
                               {"Level20At30Frames", 20, 1.0f / 30}};
  for (int n = 1; n <= 20; ++n) cases.push_back({"Level" + std::to_string(n), n, 1.0f / 60});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(StoryLine, CraneDrive, ::testing::ValuesIn(CraneLevels()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
