/*
 * Plays the small-car level without a person at the keys, so that benchmarks can time frames under
 * steady traffic. Load must succeed first: it saves the level choice, starts a runtime on the same
 * directory and finds the level's rule and traffic system. Each frame then steers the car from its
 * position and speed, refills the traffic and steps the runtime. Pointers into the scene are kept
 * between frames and dropped in Close.
 */
#include "bench/common/SmallCarLevel.h"

#include <algorithm>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/traffic/CreatCarTrigger.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/NpcCar.h"

namespace bench {

namespace {
// Round the block east of the level's start, on the streets' middles, turning right at each corner.
const std::vector<engine::Vector3> kBlock = {{0, 0, 80}, {80, 0, 80}, {80, 0, 0}, {0, 0, 0}};
}  // namespace

SmallCarLevel::SmallCarLevel(float step, int trafficCars) : step_(step), trafficCars_(trafficCars) {}

SmallCarLevel::~SmallCarLevel() { Close(); }

// The driver goes first because it was built on the runtime's input system. The raw pointers refer
// to objects of the runtime's scene, so they are cleared with it; Drive then does nothing and
// LiveTraffic gives 0, but Frame needs a new Load.
void SmallCarLevel::Close() {
  driver_.reset();
  runtime_.reset();
  rule_ = nullptr;
  traffic_ = nullptr;
}

bool SmallCarLevel::Load(std::string& error) {
  {
    // The store lives in its own scope, so it is flushed and destroyed before the runtime starts
    // on the same directory.
    engine::PreferenceStore store(dir_.path() / "preferences.db");
    store.SetString("UserData_nowMode", "Mode_SmallCar");
    store.SetInt("Mode_SmallCar_nowlevel", 1);
    if (!store.Flush()) return error = "the preferences could not be saved", false;
  }
  auto options = engine::testing::TestOptions(dir_.path());
  options.fixedFrameTime = step_;
  runtime_ = std::make_unique<engine::Runtime>(options);
  auto& scenes = runtime_->System<engine::SceneManager>();
  if (!scenes.LoadSceneFileNow("ingame", engine::SceneManager::BuildIndexOf("ingame"), engine::LoadSceneMode::Single))
    return error = "\"ingame\" could not be loaded", false;
  rule_ = engine::FindObjectOfType<CarParkGameRule>();
  if (!rule_ || !rule_->trafficSystem) return error = "no level controller with a traffic system in \"ingame\"", false;
  traffic_ = rule_->trafficSystem.Get();
  traffic_->maxNpc = trafficCars_;
  driver_ = std::make_unique<engine::testing::KeyDriver>(runtime_->System<engine::InputSystem>(), kBlock, 8, 5);
  return true;
}

void SmallCarLevel::Drive() {
  if (!rule_ || !driver_) return;
  TopUpTraffic();
  rule_->time = std::max(rule_->time, 60.0f);  // the drive passes no rings: the level never times out (and pauses)
  // Looked up on demand and tried again each frame until a car exists, as the player's car need
  // not be there right after Load.
  if (!car_) car_ = engine::Ref<engine::CarPhysicsController>(engine::FindObjectOfType<engine::CarPhysicsController>());
  engine::CarPhysicsController* car = car_.Get();
  if (!car) return;
  engine::Transform* t = car->transform();
  auto* body = car->GetComponent<engine::Rigidbody>();
  driver_->Drive(t->position(), t->forward(), body ? body->velocity().Magnitude() : 0, step_);
}

void SmallCarLevel::TopUpTraffic() {
  if (!traffic_ || !traffic_->canUse || LiveTraffic() >= trafficCars_) return;
  if (!surroundings_) surroundings_ = engine::Ref<engine::GameObject>(engine::GameObject::Find("CarMainTrigger"));
  engine::GameObject* around = surroundings_.Get();
  auto* trigger = around ? around->GetComponent<engine::Collider>() : nullptr;
  if (!trigger) return;
  const engine::Bounds reach = trigger->bounds();
  for (CreatCarTrigger* point : engine::FindObjectsOfType<CreatCarTrigger>()) {
    if (LiveTraffic() >= trafficCars_) return;
    if (!reach.Contains(point->transform()->position())) continue;
    // References to cars that are gone would keep the point looking occupied, so they are dropped
    // before the empty test.
    std::erase_if(point->occupyCars, [](const engine::Ref<engine::GameObject>& car) { return !car; });
    if (!point->occupyCars.empty()) continue;
    // Counts requests, not cars. The live count is read again for each point, so if 18 of 20 cars
    // live and each request adds one, the loop stops after two.
    ++topUps_;
    traffic_->CreatCar(point);
  }
}

void SmallCarLevel::Frame() {
  Drive();
  runtime_->Step(step_);
}

void SmallCarLevel::Settle(int maxFrames) {
  // Runs at least 150 frames even if the traffic is full sooner, unless maxFrames is lower; with a
  // step of 1/60 s that is 2.5 s of game time.
  for (int i = 0; i < maxFrames && (i < 150 || LiveTraffic() < trafficCars_); ++i) Frame();
}

int SmallCarLevel::LiveTraffic() const {
  if (!traffic_) return 0;
  int n = 0;
  // Each test adds 0 or 1: an empty reference and a car already marked for destruction both count
  // as 0.
  for (const auto& car : traffic_->npcList) n += car && !car->gameObject()->IsDestroyPending();
  return n;
}

}  // namespace bench
