// The road levels played as a person watching the screen would, not from a timeline of presses: the key driver
// takes the vehicle to the place the level shows next (a parking bay, a bus stop, the carrier's hitch), slows as it
// comes, stops with the vehicle's marker over the place's middle, creeps on or back if it stopped beside it, and
// holds the hand brake while the level does its part. The same player wins at other frame times. Played badly on
// purpose the level does not give in: a car parked facing the wrong way is never counted, and the passengers of a
// bus stopped short of its stop wait until it comes on to it (then the level is won). The next place shows on
// screen where it lies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/object/Find.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/testing/KeyDriver.h"
#include "missions/bus/GetOnBusNode.h"
#include "missions/parking/ParkArea.h"
#include "vehicles/characters/DancePeople.h"
#include "tests/app/PlaySession.h"
#include "tests/app/ScreenProbe.h"
#include "vehicles/control/UserVehicles.h"

namespace {

using engine::Vector3;
using engine::testing::KeyDriver;

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

constexpr float kCruise = 9;    // m/s between places
constexpr float kApproach = 2;  // m/s over the last metres to a place
constexpr float kCreep = 0.8f;  // m/s to put a stop right
constexpr float kBlock = 80;    // m from street to street

// How the player errs on purpose.
struct Clumsy {
  bool wrongWay = false;   // drives on past the first place, turns round and parks in it facing the other way
  float stopShort = 0;     // m: stops that far before the first place and waits there
};

class RoadPlayer {
 public:
  RoadPlayer(engine::Runtime& runtime, Clumsy clumsy)
      : input_(runtime.System<engine::InputSystem>()), clumsy_(clumsy), driver_(input_, {}, 0, 0, false) {
    driver_.cornerDistance = 10;
    driver_.arriveDistance = 0.3f;
  }
  ~RoadPlayer() { driver_.Release(); }

  // One frame of play before the frame runs.
  void Play(float dt) {
    clock_ += dt;
    stateTime_ += dt;
    engine::GameObject* car = Car();
    auto* body = car ? car->GetComponent<engine::Rigidbody>() : nullptr;
    if (!body || clock_ < 1 || done) return driver_.Release();
    engine::Transform* t = car->transform();
    const float speed = Vector3::Dot(body->velocity(), t->forward());
    if (std::getenv("ROAD_TRACE") && std::fmod(clock_, 1.0f) < dt)
      std::cerr << "  at " << clock_ << " pos " << t->position().x << "," << t->position().z << " speed " << speed
                << " leg " << driver_.Leg() << "\n";
    Think(t);
    driver_.Drive(t->position(), t->forward(), speed, dt);
    // The hand brake on while standing where the player means to stand.
    HandBrake(driver_.Arrived() && state_ != State::Drive && state_ != State::Turn);
  }

  // The place driven to now, or none while the level does its part.
  ParkArea* place() const { return place_.Get(); }
  // From the vehicle to that place, m.
  float Distance() const {
    engine::GameObject* car = Car();
    return car && place_ ? Vector3::Distance(car->transform()->position(), place_->transform()->position()) : 1e9f;
  }
  int placesReached = 0;   // places the vehicle stood in
  bool done = false;       // stopped playing
  bool wrongWayHeld = false;   // stood facing the wrong way in the place for a while
  bool shortHeld = false;      // waited short of the stop for a while
  bool shortCounted = false;   // the stop counted the bus meanwhile
  float wrongWayProgress = -1;  // the place's hold progress after that wait

 private:
  enum class State { Drive, Hold, Wait, Turn, Short };
  static constexpr float kWrongWayWait = 8;  // s standing in the place the wrong way round

  static engine::GameObject* Car() {
    UserVehicles* set = UserVehicles::unSafeSington();
    return set ? set->nowUserCar.Get() : nullptr;
  }
  // The vehicle's collider a place counts (its marker), or none.
  static engine::Collider* MarkerFor(const ParkArea& area) {
    engine::GameObject* car = Car();
    ParkTriger* center = area.center.Get();
    if (!car || !center) return nullptr;
    for (engine::Collider* c : car->GetComponentsInChildren<engine::Collider>())
      if (c->gameObject()->name() == center->ParkObjName) return c;
    return nullptr;
  }
  // The place the level shows now: a live one this vehicle's marker can park in, the nearest.
  static ParkArea* Showing(Vector3 from) {
    ParkArea* best = nullptr;
    for (ParkArea* a : engine::FindObjectsOfType<ParkArea>()) {
      if (a->succeed || !a->canUse || !a->enabled() || !MarkerFor(*a)) continue;
      if (!best || Vector3::Distance(a->transform()->position(), from) <
                       Vector3::Distance(best->transform()->position(), from))
        best = a;
    }
    return best;
  }
  void Go(State s) {
    if (std::getenv("ROAD_TRACE")) {
      engine::GameObject* car = Car();
      const Vector3 p = car ? car->transform()->position() : Vector3::Zero();
      std::cerr << "state " << static_cast<int>(s) << " at " << clock_ << " pos " << p.x << "," << p.z << "\n";
    }
    state_ = s;
    stateTime_ = 0;
  }
  void HandBrake(bool on) {
    if (on == braked_) return;
    braked_ = on;
    input_.InjectKey(engine::KeyCode::Space, on);
  }
  bool Inside(const ParkArea& area) const {
    ParkTriger* center = area.center.Get();
    return center && center->hitCount > 0;
  }
  // Where the vehicle stands with its marker over the place's middle, facing `heading`.
  Vector3 StandFor(const ParkArea& area, engine::Transform* t, Vector3 heading) const {
    engine::Collider* marker = MarkerFor(area);
    const float ahead = Vector3::Dot(marker->transform()->position() - t->position(), Flat(t->forward()).Normalized());
    return Flat(area.center->transform()->position()) - heading * ahead;
  }
  // The way facing which the vehicle parks: the place's own, or its back when the vehicle faces that way.
  static Vector3 Heading(const ParkArea& area, engine::Transform* t) {
    Vector3 h = Flat(area.transform()->forward()).Normalized();
    return Vector3::Dot(h, t->forward()) < 0 ? -h : h;
  }
  // To the stand: forwards when it lies ahead, backing otherwise; `speed` over the last metres.
  void DriveTo(Vector3 stand, engine::Transform* t, float speed) {
    const bool ahead = Vector3::Dot(stand - Flat(t->position()), t->forward()) >= 0;
    driver_.SetRoute({stand}, ahead ? kCruise : -kCruise / 2, ahead ? speed : -speed);
  }
  // Round to face the other way, in the next crossing ahead (streets every 80 m): in on the right, a left loop
  // through the cross street, a right bend back onto the street, and on along it the other way.
  void TurnRound(engine::Transform* t) {
    const Vector3 at = Flat(t->position());
    const Vector3 h = Flat(t->forward()).Normalized();
    const Vector3 l = Vector3::Cross(h, Vector3::Up());
    const float along = Vector3::Dot(at, h);
    const Vector3 crossing = at + h * (std::ceil((along + 12) / kBlock) * kBlock - along);
    constexpr float kRadius = 5.5f, kPi = 3.14159265f;
    std::vector<Vector3> route{crossing - h * 12 - l * 3.5f};
    auto arc = [&](float a, float b, float from, float to) {
      for (int i = 0; i <= 6; ++i) {
        const float angle = (from + (to - from) * static_cast<float>(i) / 6) * kPi / 180;
        route.push_back(crossing + h * (a + kRadius * std::cos(angle)) + l * (b + kRadius * std::sin(angle)));
      }
    };
    arc(0, 2, -90, 180);
    arc(-2 * kRadius, 2, 0, -90);
    route.push_back(crossing - h * 15 - l * 1);
    driver_.SetRoute(route, 5, 3);
  }

  void Think(engine::Transform* t) {
    ParkArea* showing = Showing(t->position());
    switch (state_) {
      case State::Drive:
      case State::Wait:
        if (!showing) {
          if (state_ != State::Wait) {
            driver_.Stop();
            Go(State::Wait);
          }
          return;
        }
        if (showing != place_.Get() || state_ == State::Wait) {
          place_ = engine::Ref<ParkArea>(showing);
          if (clumsy_.wrongWay && !turned_) {
            turned_ = true;
            TurnRound(t);
            Go(State::Turn);
            return;
          }
          if (clumsy_.stopShort > 0 && !shortDone_) {
            shortDone_ = true;
            DriveTo(StandFor(*showing, t, Heading(*showing, t)) - Heading(*showing, t) * clumsy_.stopShort, t,
                    kApproach);
            Go(State::Short);
            return;
          }
          DriveTo(StandFor(*showing, t, Heading(*showing, t)), t, kApproach);
          Go(State::Drive);
          return;
        }
        if (!driver_.Arrived()) return;
        if (Inside(*showing)) {
          ++placesReached;
          Go(State::Hold);
          return;
        }
        // Stopped beside the middle: a little on or back.
        driver_.SetRoute({StandFor(*showing, t, Heading(*showing, t))}, kCreep, kCreep);
        if (Vector3::Dot(StandFor(*showing, t, Heading(*showing, t)) - Flat(t->position()), t->forward()) < 0)
          driver_.SetRoute({StandFor(*showing, t, Heading(*showing, t))}, -kCreep, -kCreep);
        return;
      case State::Hold:
        if (clumsy_.wrongWay && stateTime_ > kWrongWayWait) {
          // Long enough in the place the wrong way round to see that it never counts.
          wrongWayHeld = Inside(*showing) && Vector3::Dot(showing->transform()->forward(), t->forward()) < 0;
          wrongWayProgress = showing->progress;
          done = true;
          return;
        }
        // The place's hold runs; once it is done the level shows the next one (or none while it works).
        if (showing != place_.Get()) Go(State::Wait);
        else if (!Inside(*showing) && stateTime_ > 1) Go(State::Wait);  // rolled off: put it right
        return;
      case State::Turn:
        // Round: into the place, facing as the vehicle now does.
        if (driver_.Arrived()) Go(State::Wait);
        return;
      case State::Short:
        if (!driver_.Arrived()) stateTime_ = 0;
        if (stateTime_ < kWrongWayWait) return;
        shortHeld = true;
        shortCounted = place_ && (place_->succeed || place_->progress > 0);
        Go(State::Wait);  // then on to the stop
        return;
    }
  }

  engine::InputSystem& input_;
  Clumsy clumsy_;
  KeyDriver driver_;
  State state_ = State::Drive;
  float clock_ = 0, stateTime_ = 0;
  bool braked_ = false, turned_ = false, shortDone_ = false;
  engine::Ref<ParkArea> place_;
};

struct RoadCase {
  const char* name;
  const char* mode;
  int level;
  const char* key;
  float frameTime;
  Clumsy clumsy;
  engine::Color32 placeColour;  // the first place's marking
  float lookFrom;               // m from it where it is looked at
  bool passengers = false;      // the people waiting there are looked at, not the marking
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

const engine::Color32 kBay{77, 230, 255, 255};
const engine::Color32 kStop{255, 217, 51, 255};

class RoadDrive : public worksite::testing::PlaySession, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(RoadDrive, ThePlayerWinsTheLevelWatchingTheScreen) {
  const RoadCase& c = GetParam();
  Start(c.mode, c.level, c.frameTime);
  RoadPlayer player(*runtime, c.clumsy);
  const std::string complete = std::string("MissionComplete: ") + c.key;
  bool looked = false;
  for (float t = 0; t < 170 && !player.done && !Logged(complete) && !LoggedStarting("Crashed: "); t += c.frameTime) {
    player.Play(c.frameTime);
    runtime->Step(c.frameTime);
    // As the first place comes up, its marking shows in its colour where it lies.
    if (!looked && player.place() && player.Distance() < c.lookFrom) {
      looked = true;
      const Vector3 at = player.place()->transform()->position();
      if (c.passengers) {
        // The bus hides the stop's marking ahead of it: the driver looks for the people waiting beside it.
        int seen = 0;
        for (DancePeople* person : engine::FindObjectsOfType<DancePeople>()) {
          if (Vector3::Distance(person->transform()->position(), at) > 8) continue;
          const auto spot = worksite::testing::LookAt(person->transform()->position() + Vector3(0, 0.9f, 0), 1);
          seen += spot.visible && (worksite::testing::ShareOfColour(spot, {200, 40, 40, 255}) > 0.5f ||
                                   worksite::testing::ShareOfColour(spot, {40, 200, 40, 255}) > 0.5f ||
                                   worksite::testing::ShareOfColour(spot, {40, 40, 200, 255}) > 0.5f);
        }
        EXPECT_GE(seen, 1) << "a passenger waiting at the first stop shows in colour where they stand";
      } else {
        const auto spot = worksite::testing::LookAt(at + Vector3(0, 0.1f, 0), 6);
        EXPECT_TRUE(spot.visible) << "the first place is in view";
        EXPECT_GT(worksite::testing::ShareOfColour(spot, c.placeColour), 0.3f)
            << "its marking's colour shows at (" << spot.x << ", " << spot.y << ")";
      }
    }
  }
  EXPECT_FALSE(LoggedStarting("Crashed: "));
  EXPECT_FALSE(LoggedStarting("Time out: "));
  EXPECT_GE(player.placesReached, 1);
  if (c.clumsy.wrongWay) {
    // Parked the wrong way round: the bay never counts it, whatever the wait.
    EXPECT_TRUE(player.wrongWayHeld) << "stood in the place facing the other way";
    EXPECT_EQ(player.wrongWayProgress, 0) << "the place's hold never ran meanwhile";
    EXPECT_FALSE(Logged(complete));
    ASSERT_NE(player.place(), nullptr);
    EXPECT_FALSE(player.place()->succeed);
  } else {
    EXPECT_TRUE(Logged(complete));
  }
  if (c.clumsy.stopShort > 0) {
    EXPECT_TRUE(player.shortHeld);
    EXPECT_FALSE(player.shortCounted) << "a bus short of its stop is not at it";
  }
  ExpectNoErrors();
  DumpLogOnFailure();
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RoadDrive,
    ::testing::Values(RoadCase{"SmallCar", "Mode_SmallCar", 1, "SmallCar_Level1", 1.0f / 60, {}, kBay, 16},
                      RoadCase{"SmallCarAt30Frames", "Mode_SmallCar", 1, "SmallCar_Level1", 1.0f / 30, {}, kBay, 16},
                      RoadCase{"SmallCarAt100Frames", "Mode_SmallCar", 1, "SmallCar_Level1", 1.0f / 100, {}, kBay, 16},
                      RoadCase{"SmallCarWrongWay", "Mode_SmallCar", 1, "SmallCar_Level1", 1.0f / 60, {true, 0}, kBay, 16},
                      RoadCase{"Bus", "Mode_Truck", 2, "Truck_Level2", 1.0f / 60, {}, kStop, 18, true},
                      RoadCase{"BusStoppedShort", "Mode_Truck", 2, "Truck_Level2", 1.0f / 60, {false, 6}, kStop, 18, true},
                      RoadCase{"BusAt30Frames", "Mode_Truck", 2, "Truck_Level2", 1.0f / 30, {}, kStop, 18, true},
                      RoadCase{"Truck", "Mode_Truck", 1, "Truck_Level1", 1.0f / 60, {}, kStop, 29},
                      RoadCase{"TruckAt100Frames", "Mode_Truck", 1, "Truck_Level1", 1.0f / 100, {}, kStop, 29}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
