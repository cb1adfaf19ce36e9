#pragma once
// The small-car level as the benchmarks play it: "ingame" over the city with the mode and level the menus would
// have saved, the player's car driven round a block east of the start (so its surroundings keep sweeping new
// spawn points) among the traffic, one fixed step per frame. Nothing is drawn unless the caller starts a back end.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/KeyDriver.h"
#include "engine/testing/RuntimeFixture.h"

class CarParkGameRule;
class CreatCarTrigger;
class EasyTrafficSystem;
namespace engine {
class CarPhysicsController;
class GameObject;
}  // namespace engine

namespace bench {

class SmallCarLevel {
 public:
  SmallCarLevel(float step, int trafficCars);
  ~SmallCarLevel();
  SmallCarLevel(const SmallCarLevel&) = delete;
  SmallCarLevel& operator=(const SmallCarLevel&) = delete;

  // Saves the level's choice and loads "ingame"; false, with the reason, when the level is not there.
  bool Load(std::string& error);
  // Drives until the city is loaded and its traffic full, as in play (at most `maxFrames`).
  void Settle(int maxFrames = 3000);
  // One frame: the driver's keys and the traffic's top-up, then the runtime's step.
  void Frame();
  // What comes before a frame's step alone (callers that time the step themselves): the driver's keys, and a new
  // car for each that left. The game makes cars only as the player's surroundings reach a spawn point, so a car
  // leaving behind is made up for late; here a free spawn point inside the surroundings is asked at once, the way
  // the game asks it, so that the city holds its full traffic through the timed frames.
  void Drive();

  engine::Runtime& runtime() { return *runtime_; }
  // Traffic cars alive now (not being destroyed).
  int LiveTraffic() const;
  int Laps() const { return driver_ ? driver_->Laps() : 0; }
  // Spawn points asked for a car by the top-up so far.
  int TopUps() const { return topUps_; }
  // Destroys the runtime (before whatever shares its world must go, e.g. a copy of its physics).
  void Close();

 private:
  void TopUpTraffic();

  float step_;
  int trafficCars_;
  engine::testing::TempDir dir_;
  std::unique_ptr<engine::Runtime> runtime_;
  std::unique_ptr<engine::testing::KeyDriver> driver_;
  CarParkGameRule* rule_ = nullptr;
  EasyTrafficSystem* traffic_ = nullptr;
  int topUps_ = 0;
  engine::Ref<engine::CarPhysicsController> car_;
  engine::Ref<engine::GameObject> surroundings_;
};

}  // namespace bench
