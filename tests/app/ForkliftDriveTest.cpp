// Forklift levels played as a person watching the screen would, not from a timeline of presses: the key driver
// steers to the next box of the running step's colour, lines the forks up with it at the height of its rack,
// takes it, backs out of a tall rack, lifts it clear of the area's table or shelf, carries it over the middle of
// its area (a flatbed's from the bed's side, stopping short of its chassis), lowers it and backs off, going round
// boxes left standing and driving straight out of a narrow aisle before turning; a target behind it in the yard is
// turned to on the spot (backing, then forward), and a box too close along the yard to line up with is first
// backed or driven away from.
// The same player wins at other frame times, and also when it plays badly on purpose; the next target shows on
// screen where it lies. In the challenge it takes the nearest box to the area of its colour, backing it in when the
// area lies straight behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ui/UiInputForwarder.h"
#include "engine/object/Find.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/KeyDriver.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/forklift/ForkliftBox.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/forklift/ForkliftMissionNode.h"
#include "missions/forklift/ForkliftMode.h"
#include "tests/app/GameRunSupport.h"
#include "tests/app/PlaySession.h"
#include "tests/app/ScreenProbe.h"
#include "vehicles/control/ContainInfo.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/forklift/ForkliftControl.h"
#include "vehicles/forklift/ForkliftMachineCtrl.h"
#include "WorksiteSourceDir.h"

namespace {

using engine::Vector3;
using engine::testing::KeyDriver;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// The panel's lift buttons (right edge, middle row of the 1280 x 720 headless screen).
const KeyDriver::Press kLiftUp{engine::KeyCode::None, engine::Vector2(1210, 360)};
const KeyDriver::Press kLiftDown{engine::KeyCode::None, engine::Vector2(1090, 360)};

const std::filesystem::path kLayouts =
    std::filesystem::path(WORKSITE_SOURCE_DIR) / "assets" / "resources" / "Level";

constexpr float kLowest = 0.06f;  // the lift joint at its bottom
constexpr float kForkTop = 0.13f; // the forks' top over the ground less the lift joint's value
constexpr float kCarry = 0.4f;    // a carried box's base clear of the areas' tables
constexpr float kTopSpeed = 2.5f;
constexpr float kClearance = 0.23f;  // a carried box's base over the top of the table it is carried over
constexpr float kPadOver = 0.02f;    // an area over what it lies on
constexpr float kGiveUp = 12;  // s of driving at a box without reaching it before trying again from elsewhere

// How the player errs on purpose.
struct Clumsy {
  bool raisedForks = false;  // drives into each box with the forks half up
  bool dropAndRetake = false;  // sets the first box down on its stand again, backs off and takes it anew
  bool laneChange = false;     // swerves wide across the lane with each box before its area
};

class ForkliftPlayer {
 public:
  ForkliftPlayer(engine::Runtime& runtime, Clumsy clumsy)
      : runtime_(runtime), input_(runtime.System<engine::InputSystem>()), clumsy_(clumsy),
        driver_(input_, {}, 0, 0, false) {
    driver_.SetLevelPresses(kLiftUp, kLiftDown);
    driver_.lookAhead = 4;  // a slow machine in a yard: aims close
  }

  // One frame of play before the frame runs.
  void Play(float dt) {
    clock_ += dt;
    ForkliftMachineCtrl* lift = Lift();
    // From 1.2 s: a shift's preview is clicked away at 1 s, and a press of the panel would take the pointer.
    if (!lift || !lift->forkliftControl || clock_ < 1.2f) return driver_.Release();
    engine::Transform* t = lift->transform();
    auto* body = lift->GetComponent<engine::Rigidbody>();
    const float speed = body ? Vector3::Dot(body->velocity(), t->forward()) : 0;
    JointItem* joint = lift->forkliftControl->liftItems[0].jointItems[0].item.Get();
    const float height = joint ? joint->GetCurrentValue() : 0;
    if (std::getenv("FORKLIFT_TRACE") && std::fmod(clock_, 1.0f) < dt)
      std::cerr << "  at " << clock_ << " pos " << t->position().x << "," << t->position().z << " speed " << speed
                << " leg " << driver_.Leg() << " forks " << height << "\n";
    speed_ = speed;
    Think(t);
    if (state_ != State::Turn) driver_.Drive(t->position(), t->forward(), speed, dt);
    driver_.HoldLevel(height, forks_, 0.03f);
    stateTime_ += dt;
  }

  int takes = 0;
  int deliveries = 0;       // boxes brought over their areas
  int maxDeliveries = 1000;  // then it stops playing
  bool swerved = false;     // a lane change made with a box on the forks
  bool keptBox = true;      // the box stayed on the forks through every carry
  bool retook = false;       // a box set back on its stand, left there and taken again

 private:
  enum class State { Choose, Approach, Settle, LiftOff, BackOut, Lift, Return, Carry, Lower, Back, Turn };

  static ForkliftMachineCtrl* Lift() {
    UserVehicles* set = UserVehicles::unSafeSington();
    engine::GameObject* car = set ? set->nowUserCar.Get() : nullptr;
    return car ? car->GetComponent<ForkliftMachineCtrl>() : nullptr;
  }
  // The step running now: its area takes boxes (its trigger is on) and still wants some.
  static ForkliftMissionNode* Running() {
    auto nodes = engine::FindObjectsOfType<ForkliftMissionNode>();
    std::sort(nodes.begin(), nodes.end(),
              [](auto* a, auto* b) { return a->gameObject()->name() < b->gameObject()->name(); });
    for (ForkliftMissionNode* n : nodes) {
      ForkliftBoxArea* area = n->forkliftBoxArea.Get();
      auto* trigger = area ? area->GetComponent<engine::BoxCollider>() : nullptr;
      if (trigger && trigger->enabled() && area->boxNumber < n->needBoxNumber) return n;
    }
    return nullptr;
  }
  void Go(State s) {
    if (std::getenv("FORKLIFT_TRACE")) {
      ForkliftMachineCtrl* l = Lift();
      const Vector3 p = l ? l->transform()->position() : Vector3::Zero();
      std::cerr << "state " << static_cast<int>(s) << " at " << clock_ << " pos " << p.x << "," << p.z
                << " box " << (box_ ? box_->gameObject()->name() : "-") << "\n";
    }
    state_ = s;
    stateTime_ = 0;
  }
  // Waypoints from `from` to `to`, going round boxes standing near the straight line (not `except`).
  std::vector<Vector3> Around(Vector3 from, Vector3 to, const ForkliftBox* except) const {
    std::vector<Vector3> route;
    const Vector3 a = Flat(from), b = Flat(to);
    const Vector3 along = (b - a).Normalized();
    const Vector3 side = Vector3::Cross(Vector3::Up(), along);
    std::vector<std::pair<float, Vector3>> detours;
    for (ForkliftBox* box : engine::FindObjectsOfType<ForkliftBox>()) {
      if (box == except || box->isOnForklift) continue;
      const Vector3 p = Flat(box->transform()->position());
      const float s = Vector3::Dot(p - a, along);
      if (s < 1 || s > Vector3::Distance(a, b) - 1) continue;
      if (std::fabs(Vector3::Dot(p - a, side)) > 2.2f) continue;
      detours.push_back({s, p + side * 3.2f});
    }
    std::sort(detours.begin(), detours.end(), [](auto& x, auto& y) { return x.first < y.first; });
    // Boxes in a row are passed in one go: out before the first, back in after the last.
    for (size_t i = 0; i < detours.size();) {
      size_t j = i;
      while (j + 1 < detours.size() && detours[j + 1].first - detours[j].first < 6) ++j;
      route.push_back(detours[i].second - along * 3);
      route.push_back(detours[j].second + along * 3);
      i = j + 1;
    }
    route.push_back(b);
    return route;
  }

  // Degrees from the heading to `target`, positive to the right.
  static float Off(engine::Transform* t, Vector3 target) {
    return Vector3::SignedAngle(Flat(t->forward()), Flat(target) - Flat(t->position()), Vector3::Up());
  }
  // A target well behind or beside is turned to on the spot first, as a driver in a narrow yard does: backing
  // with the wheel away from it, then forward with the wheel towards it. Then `resume` plans again from there.
  bool TurnTo(engine::Transform* t, Vector3 target, State resume) {
    if (std::fabs(Off(t, target)) < 100) return false;
    turnTarget_ = target;
    resume_ = resume;
    backing_ = true;
    driver_.Release();
    Go(State::Turn);
    return true;
  }
  void Steer(bool forward, bool right, bool left, float speed) {
    auto hold = [&](engine::KeyCode k, bool down) {
      if (held_[k] != down) input_.InjectKey(k, down);
      held_[k] = down;
    };
    const bool slow = std::fabs(speed) < 1.2f;
    hold(engine::KeyCode::UpArrow, forward && slow);
    hold(engine::KeyCode::DownArrow, !forward && slow);
    hold(engine::KeyCode::RightArrow, right);
    hold(engine::KeyCode::LeftArrow, left);
  }
  // The top of the table, shelf or flatbed deck a step's area keeps its boxes on (0 when its slots take them on
  // the ground).
  static float RackTop(const ForkliftBoxArea* area) {
    if (OnFlatbed(area)) return area->transform()->position().y - kPadOver;
    engine::Transform* node = area ? area->transform()->parent() : nullptr;
    for (int i = 0; node && i < node->childCount(); ++i) {
      engine::Transform* c = node->GetChild(i);
      if (c->gameObject()->name() == "Rack") return c->position().y + c->lossyScale().y / 2;
    }
    return 0;
  }
  // Out of a narrow aisle straight on before turning anywhere: a point a little past the end of the aisle it is
  // in and facing along, if any.
  static std::optional<Vector3> AisleExit(engine::Transform* t) {
    const Vector3 p = Flat(t->position()), heading = Flat(t->forward()).Normalized();
    for (auto* c : engine::FindObjectsOfType<engine::BoxCollider>()) {
      if (c->gameObject()->name() != "AisleWall") continue;
      engine::Transform* w = c->transform();
      const Vector3 axis = Flat(w->forward()).Normalized();
      const float half = w->lossyScale().z / 2;
      const Vector3 d = p - Flat(w->position());
      const float along = Vector3::Dot(d, axis);
      if (std::fabs(along) > half + 0.5f || (d - axis * along).Magnitude() > 2 ||
          std::fabs(Vector3::Dot(heading, axis)) < 0.7f)
        continue;
      const float end = Vector3::Dot(heading, axis) > 0 ? half + 1 : -half - 1;
      return p + axis * (end - along);
    }
    return std::nullopt;
  }
  // An area moved onto a flatbed: the forklift comes to the bed from its side and stops at it.
  static bool OnFlatbed(const ForkliftBoxArea* area) {
    engine::Transform* carrier = area ? area->transform()->parent() : nullptr;
    return carrier && carrier->GetComponent<ContainInfo>();
  }

  // Backs off a few metres, then chooses again from there, as a person does whose turn was too tight.
  void BackAndLookAgain(engine::Transform* t) {
    driver_.SetRoute({t->position() - Flat(t->forward()).Normalized() * 5}, -kTopSpeed, -1.5f);
    Go(State::Back);
  }

  void Think(engine::Transform* t) {
    ForkliftBox* box = box_.Get();
    switch (state_) {
      case State::Choose: {
        if (deliveries >= maxDeliveries) return driver_.Stop();
        // A level's running step wants boxes of its area's colour; the challenge takes any box to its area.
        ForkliftMissionNode* step = Running();
        ForkliftBoxArea* area = step ? step->forkliftBoxArea.Get() : nullptr;
        ForkliftMode* challenge = step ? nullptr : engine::FindObjectOfType<ForkliftMode>();
        if (!area && !challenge) return driver_.Stop();
        auto areaOf = [&](const ForkliftBox* b) -> ForkliftBoxArea* {
          if (area) return b->id == area->id ? area : nullptr;
          if (b->id < 0 || b->id >= static_cast<int>(challenge->forkliftBoxAreas.size())) return nullptr;
          ForkliftBoxArea* a = challenge->forkliftBoxAreas[static_cast<size_t>(b->id)].Get();
          return a && a->updateTime ? a : nullptr;
        };
        ForkliftBox* best = nullptr;
        for (ForkliftBox* b : engine::FindObjectsOfType<ForkliftBox>())
          if (areaOf(b) && !b->isonBox && b->CompareTag("ForkliftBox") &&
              (!best || Vector3::Distance(b->transform()->position(), t->position()) <
                            Vector3::Distance(best->transform()->position(), t->position())))
            best = b;
        if (!best) return driver_.Stop();
        // A box set out for is kept to while it is still wanted, or two about as near take turns for good.
        if (ForkliftBox* kept = box_.Get(); kept && kept != best && areaOf(kept) && !kept->isonBox &&
                                            kept->CompareTag("ForkliftBox"))
          best = kept;
        area_ = engine::Ref<ForkliftBoxArea>(areaOf(best));
        box_ = engine::Ref<ForkliftBox>(best);
        if (best->isOnForklift) {  // still carrying it: on to its area
          driver_.Stop();
          forks_ = kCarry;
          Go(State::Lift);
          return;
        }
        // In line with the box's stand (the stands run up the yard), from the side the forklift is on; too close
        // to it along the yard to line up, it first moves off that way, keeping its heading.
        const Vector3 at = best->transform()->position();
        const float dz = t->position().z - at.z;
        const Vector3 axis(0, 0, dz < 0 ? -1.0f : 1.0f);
        if (std::fabs(dz) < 6.5f) {
          const Vector3 off(t->position().x, 0, at.z + axis.z * 9.5f);
          const bool facingAway = t->forward().z * axis.z > 0;
          driver_.SetRoute({off}, facingAway ? kTopSpeed : -kTopSpeed, facingAway ? 1.5f : -1.5f);
          Go(State::Back);
          return;
        }
        if (TurnTo(t, at + axis * 6, State::Choose)) return;
        auto route = Around(t->position(), at + axis * 6, best);
        route.push_back(at + axis * 3.5f);
        route.push_back(at);
        driver_.SetRoute(route, kTopSpeed, 1.2f);
        // The forks' tips a little under the box's base.
        base_ = at.y;
        if (!dropped_) standAt_ = at;
        if (dropped_ && !best->isOnForklift) leftOnStand_ = true;
        forks_ = std::max(kLowest, base_ - kForkTop - 0.08f);
        if (clumsy_.raisedForks) forks_ += 0.35f;
        Go(State::Approach);
        return;
      }
      case State::Approach:
        if (box && box->isOnForklift) {
          ++takes;
          retook = retook || leftOnStand_;
          driver_.Stop();
          Go(State::Settle);
        } else if (!box || driver_.Arrived()) {
          Go(State::Choose);  // missed it: look again
        } else if (stateTime_ > kGiveUp) {
          BackAndLookAgain(t);  // circling round it: room first
        }
        return;
      case State::Settle:
        if (stateTime_ > 1.2f) {
          // Lifted off what bore it, clear of the areas' tables.
          forks_ = std::max(kCarry, base_ - kForkTop + 0.15f);
          Go(State::LiftOff);
        }
        return;
      case State::LiftOff:
        if (!driver_.LevelReached()) return;
        if (base_ > 0.5f) {
          // Backed out of a tall rack before turning away from it.
          driver_.SetRoute({t->position() - Flat(t->forward()).Normalized() * 2.5f}, -kTopSpeed, -1.5f);
          Go(State::BackOut);
          return;
        }
        Go(State::Lift);
        return;
      case State::BackOut:
        if (driver_.Arrived() || stateTime_ > 6) Go(State::Lift);
        return;
      case State::Lift:
        if (!driver_.LevelReached()) return;
        if (clumsy_.dropAndRetake && !dropped_) {
          // Back onto its stand (a take draws a box onto the forks, off what bore it), down, then away from it:
          // the forks let it go there.
          dropped_ = true;
          driver_.SetRoute({t->position() + Flat(t->forward()).Normalized() * 4}, 0.8f, 0.8f);
          Go(State::Return);
          return;
        }
        {
          const Vector3 goal = area_->transform()->position();
          // Carried over the edge of the area's table or shelf.
          forks_ = std::max(forks_, RackTop(area_.Get()) + kClearance - kForkTop);
          // In the challenge an area straight behind is backed into, till the box comes over its middle.
          if (engine::FindObjectOfType<ForkliftMode>() && std::fabs(Off(t, goal)) > 155) {
            const Vector3 heading = Flat(t->forward()).Normalized();
            driver_.SetRoute({Flat(goal) - heading * 4}, -kTopSpeed, -1.5f);
            backingIn_ = true;
            Go(State::Carry);
            return;
          }
          std::vector<Vector3> route;
          if (auto exit = AisleExit(t))
            route.push_back(*exit);
          else if (TurnTo(t, goal, State::Lift))
            return;
          if (clumsy_.laneChange) {
            // Not before the whole forklift is out of an aisle.
            if (!route.empty()) route.push_back(route.back() + Flat(t->forward()).Normalized() * 2.5f);
            const Vector3 from = route.empty() ? Flat(t->position()) : route.back();
            const Vector3 along = Flat(goal - from).Normalized();
            const Vector3 side = Vector3::Cross(Vector3::Up(), along);
            const float length = Vector3::Distance(from, Flat(goal));
            // A lane over and back across the lane, at full speed.
            route.insert(route.end(), {from + along * (length * 0.25f) + side * 2.0f,
                                       from + along * (length * 0.5f) - side * 2.0f, from + along * (length * 0.7f)});
          }
          // Lined up with the area a few metres before it, so the box comes over its middle; a flatbed from the
          // side of it the forklift is on.
          const Vector3 from = route.empty() ? t->position() : route.back();
          Vector3 in = Flat(goal - from).Normalized();
          if (OnFlatbed(area_.Get())) {
            const Vector3 across = Flat(area_->transform()->parent()->right()).Normalized();
            in = Vector3::Dot(goal - from, across) < 0 ? across * -1.0f : across;
          }
          auto rest = Around(from, goal - in * 7, box);
          route.insert(route.end(), rest.begin(), rest.end());
          route.push_back(goal - in * 4);
          route.push_back(goal + in * 6);
          // Slowly up to a flatbed, whose chassis stops the forklift a little short of the area's middle.
          driver_.SetRoute(route, kTopSpeed, OnFlatbed(area_.Get()) ? 0.8f : 1.5f);
        }
        Go(State::Carry);
        return;
      case State::Return:
        if (!box || Vector3::Dot(Flat(standAt_ - box->transform()->position()), Flat(t->forward()).Normalized()) <
                        0.05f || stateTime_ > 6) {
          driver_.Stop();
          forks_ = kLowest;
          Go(State::Lower);
        }
        return;
      case State::Carry: {
        if (!box || !box->isOnForklift) {
          keptBox = keptBox && box && box->isonBox;  // only a slot takes it off the forks here
          driver_.Stop();
          forks_ = kLowest;
          Go(State::Lower);
          return;
        }
        if (clumsy_.laneChange && driver_.Leg() >= 2) swerved = true;
        // Stopped as the box comes over the area's middle (a person brakes as it gets there).
        const Vector3 goal = Flat(area_->transform()->position());
        const Vector3 to = goal - Flat(box->transform()->position());
        const Vector3 heading = Flat(t->forward()).Normalized() * (backingIn_ ? -1.0f : 1.0f);
        // On a flatbed, a box's length in from the deck's near edge, short of the chassis.
        const bool bed = OnFlatbed(area_.Get());
        if (Vector3::Dot(to, heading) < (bed ? 1.05f : 0.25f) && to.Magnitude() < (bed ? 1.3f : 1.2f)) {
          ++deliveries;
          driver_.Stop();
          // Into the deck (only boxes meet it) and no lower, clear of the chassis under it.
          forks_ = bed ? RackTop(area_.Get()) - kForkTop - 0.1f : kLowest;
          Go(State::Lower);
        }
        if (driver_.Arrived()) Go(State::Choose);
        if (stateTime_ > 2 * kGiveUp) BackAndLookAgain(t);
        return;
      }
      case State::Lower:
        if (driver_.Arrived() && driver_.LevelReached() && stateTime_ > 0.5f) {
          // Backed in, only as far as the forks need to leave the box.
          const float off = backingIn_ ? 3 : 4.5f;
          backingIn_ = false;
          driver_.SetRoute({t->position() - Flat(t->forward()).Normalized() * off}, -kTopSpeed, -1.5f);
          Go(State::Back);
        }
        return;
      case State::Back:
        if (driver_.Arrived() || stateTime_ > 8) Go(State::Choose);
        return;
      case State::Turn: {
        const float off = Off(t, turnTarget_);
        if (backing_ && (std::fabs(off) < 70 || stateTime_ > 3)) {
          backing_ = false;
          stateTime_ = 0;
        }
        if (!backing_ && (std::fabs(off) < 25 || stateTime_ > 6)) {
          Steer(true, false, false, 99);  // lets every key go
          Go(resume_);
          return;
        }
        // Backing, the wheel turned away from the target swings the nose towards it.
        Steer(!backing_, backing_ ? off < 0 : off > 0, backing_ ? off > 0 : off < 0, speed_);
        return;
      }
    }
  }

  engine::Runtime& runtime_;
  engine::InputSystem& input_;
  Clumsy clumsy_;
  KeyDriver driver_;
  State state_ = State::Choose;
  float clock_ = 0, stateTime_ = 0;
  float forks_ = kLowest;
  float base_ = 0;  // the chosen box's base height
  // Playing a drop and retake: where the first box stood, it has been set back there, and was seen left there.
  Vector3 standAt_;
  bool dropped_ = false, leftOnStand_ = false;
  engine::Ref<ForkliftBox> box_;
  engine::Ref<ForkliftBoxArea> area_;
  // Turning on the spot: towards what, backing first, and what then.
  Vector3 turnTarget_;
  bool backing_ = false;
  State resume_ = State::Choose;
  float speed_ = 0;
  bool backingIn_ = false;  // carrying a box backwards into its area
  std::map<engine::KeyCode, bool> held_;  // the keys the turn holds
};

struct DriveCase {
  std::string name;
  int level;
  float frameTime;
  Clumsy clumsy;
  std::string mode = "Mode_ForkliftLevel";
};

void PrintTo(const DriveCase& c, std::ostream* os) { *os << c.name; }

class ForkliftDrive : public worksite::testing::PlaySession, public ::testing::WithParamInterface<DriveCase> {
 protected:
  void Start(int level, float frameTime, const std::string& mode = "Mode_ForkliftLevel") {
    PlaySession::Start(mode, level, frameTime);
  }
};

TEST_P(ForkliftDrive, ThePlayerWinsTheLevelWatchingTheScreen) {
  const DriveCase& c = GetParam();
  Start(c.level, c.frameTime, c.mode);
  ForkliftPlayer player(*runtime, c.clumsy);
  const bool career = c.mode == "Mode_ForkliftCareer";
  const std::string key = (career ? "ForkliftCareer_Level" : "Forklift_Level") + std::to_string(c.level);
  // A level completes once; a shift shows its result after its last wave.
  auto won = [&] { return career ? LoggedStarting("Result: " + key + " ") : Logged("MissionComplete: " + key); };
  bool lookedAtPad = false;
  int padsLookedAt = 0;
  auto& input = runtime->System<engine::InputSystem>();
  for (float t = 0; t < (career ? 400 : 300) && !won(); t += c.frameTime) {
    // A shift opens on its preview: its start button (bottom middle) is clicked before anything else.
    if (career && t < 1 && t + c.frameTime >= 1) {
      input.InjectMouseMove(engine::Vector2(640, 200));
      input.InjectMouseButton(0, true);
    }
    if (career && t < 1.05f && t + c.frameTime >= 1.05f) input.InjectMouseButton(0, false);
    player.Play(c.frameTime);
    runtime->Step(c.frameTime);
    // Early on, the first step's pad shows in its colour where it lies.
    if (!lookedAtPad && t > 2 && c.frameTime == 1.0f / 60) {
      lookedAtPad = true;
      for (ForkliftMissionNode* n : engine::FindObjectsOfType<ForkliftMissionNode>()) {
        // Named for its state once it runs ("Deliver1--Running").
        if (n->gameObject()->name().rfind("Deliver1", 0) != 0) continue;
        ++padsLookedAt;
        ForkliftBoxArea* area = n->forkliftBoxArea.Get();
        const auto spot = worksite::testing::LookAt(area->transform()->position() + Vector3(0, 0.08f, 0), 6);
        EXPECT_TRUE(spot.visible) << "the first area is in view";
        const engine::Color32 colours[] = {{217, 38, 31, 255}, {31, 89, 217, 255}, {242, 204, 26, 255},
                                           {38, 166, 64, 255}, {153, 51, 191, 255}};
        EXPECT_GT(worksite::testing::ShareOfHue(spot, colours[area->id]), 0.5f)
            << "its pad's colour shows at (" << spot.x << ", " << spot.y << ")";
      }
    }
  }
  EXPECT_TRUE(won());
  if (c.frameTime == 1.0f / 60) {
    EXPECT_EQ(padsLookedAt, 1) << "the first step's pad was looked at";
  }
  EXPECT_GE(player.takes, 1);
  EXPECT_TRUE(player.keptBox) << "no box fell off the forks";
  for (ForkliftMissionNode* n : engine::FindObjectsOfType<ForkliftMissionNode>()) {
    if (ForkliftBoxArea* area = n->forkliftBoxArea.Get()) {
      EXPECT_EQ(area->boxNumber, n->needBoxNumber) << n->gameObject()->name() << ": the count is right";
    }
  }
  if (c.clumsy.dropAndRetake) {
    EXPECT_TRUE(player.retook);
  }
  if (c.clumsy.laneChange) {
    EXPECT_TRUE(player.swerved);
  }
  ExpectNoErrors();
  EXPECT_FALSE(LoggedStarting("Crashed: "));
  EXPECT_FALSE(LoggedStarting("Time out: "));
  DumpLogOnFailure();
}

INSTANTIATE_TEST_SUITE_P(
    Level1, ForkliftDrive,
    ::testing::Values(DriveCase{"Level1", 1, 1.0f / 60, {}}, DriveCase{"Level1At30Frames", 1, 1.0f / 30, {}},
                      DriveCase{"Level1At100Frames", 1, 1.0f / 100, {}},
                      DriveCase{"Level1Badly", 1, 1.0f / 60, {true, true, true}}),
    [](const auto& info) { return info.param.name; });

// A flatbed (level 14) and a narrow aisle (level 11) at other frame times, and played badly: the aisle with every
// fault, the flatbed with raised forks and a box dropped and taken again (its clock has no room for wide swerves).
INSTANTIATE_TEST_SUITE_P(
    HarderLayouts, ForkliftDrive,
    ::testing::Values(DriveCase{"Level14At30Frames", 14, 1.0f / 30, {}},
                      DriveCase{"Level14At100Frames", 14, 1.0f / 100, {}},
                      DriveCase{"Level11At30Frames", 11, 1.0f / 30, {}},
                      DriveCase{"Level11At100Frames", 11, 1.0f / 100, {}},
                      DriveCase{"Level14Clumsily", 14, 1.0f / 60, {true, true, false}},
                      DriveCase{"Level11Badly", 11, 1.0f / 60, {true, true, true}}),
    [](const auto& info) { return info.param.name; });

// Every other level the content has, and every career shift through all its waves.
std::vector<DriveCase> Layouts(const std::string& mode, const std::string& folder, const std::string& prefix,
                               int from, int to) {
  std::vector<DriveCase> cases;
  for (int n = from; n <= to; ++n)
    if (std::filesystem::exists(kLayouts / folder / (prefix + std::to_string(n) + ".json")))
      cases.push_back({"Level" + std::to_string(n), n, 1.0f / 60, {}, mode});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Levels, ForkliftDrive,
                         ::testing::ValuesIn(Layouts("Mode_ForkliftLevel", "Forklift", "Level", 2, 100)),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Career, ForkliftDrive,
                         ::testing::ValuesIn(Layouts("Mode_ForkliftCareer", "Career", "ForkliftCareer_Level", 1, 30)),
                         [](const auto& info) { return info.param.name; });

// The challenge: the player takes the nearest box (the middle column's first, ahead of the start), backs it into
// its area and sets it down there; it stays counted while the forklift backs off and the areas run down to the
// time-out.
class ForkliftChallengeDrive : public ForkliftDrive {};

TEST_P(ForkliftChallengeDrive, ABoxDeliveredStaysCountedUntilTheTimeOut) {
  const int level = GetParam().level;
  Start(level, GetParam().frameTime, "Mode_ForkliftChallenge");
  ForkliftPlayer player(*runtime, GetParam().clumsy);
  player.maxDeliveries = 1;
  const std::string key = "ForkliftChallenge_Level" + std::to_string(level);
  for (float t = 0; t < 120 && !Logged("Time out: " + key); t += GetParam().frameTime) {
    player.Play(GetParam().frameTime);
    runtime->Step(GetParam().frameTime);
  }
  // The second chance is offered for 5 s (the player has the coins), then the fail panel.
  for (float t = 0; t < 7; t += GetParam().frameTime) runtime->Step(GetParam().frameTime);
  EXPECT_TRUE(Logged("Time out: " + key));
  EXPECT_TRUE(Logged("Fail panel: TimeOut"));
  int counted = 0;
  for (ForkliftBoxArea* a : engine::FindObjectsOfType<ForkliftBoxArea>(true)) counted += a->boxNumber;
  EXPECT_EQ(counted, 1) << "the box set down stayed in its area";
  runtime.reset();  // saves the records
  engine::PreferenceStore store(dir.path() / "preferences.db");
  EXPECT_GE(store.GetFloat("Achievement7_nowValue", 0), 1.0f);
  ExpectNoErrors();
  DumpLogOnFailure();
}

// Every challenge level, the first also at other frame times and played badly.
std::vector<DriveCase> ChallengeDrives() {
  std::vector<DriveCase> cases = {{"Level1At30Frames", 1, 1.0f / 30, {}},
                                  {"Level1At100Frames", 1, 1.0f / 100, {}},
                                  {"Level1Badly", 1, 1.0f / 60, {true, true, true}}};
  for (int n = 1; n <= 10; ++n) cases.push_back({"Level" + std::to_string(n), n, 1.0f / 60, {}});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Challenge, ForkliftChallengeDrive, ::testing::ValuesIn(ChallengeDrives()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
