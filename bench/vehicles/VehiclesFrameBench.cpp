// A frame of the small-car level as it is played: "ingame" over the city, the player's car driving round a block of
// the city (so its surroundings keep sweeping new spawn points) among 30 traffic cars, one fixed step per 0.02 s
// frame, nothing drawn. In the same iteration a bare Bullet world holding
// the same shapes, bodies and triggers, at the poses the engine's world has just reached, takes one stepSimulation
// (plus one ray per wheel, which is what Bullet's own vehicles cost). The "ratio" counter (frame / Bullet step) is
// what the whole game frame costs over the physics it cannot do without.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/core/LogCapture.h"
#include "engine/input/InputSystem.h"
#include "engine/object/Find.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/KeyDriver.h"
#include "engine/testing/RuntimeFixture.h"
#include "missions/rule/CarParkGameRule.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/NpcCar.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kTrafficCars = 30;

// Round the block east of the level's start, on the streets' middles, turning right at each corner.
const std::vector<engine::Vector3> kBlock = {{0, 0, 80}, {80, 0, 80}, {80, 0, 0}, {0, 0, 0}};

int LiveTraffic(const EasyTrafficSystem& traffic) {
  int n = 0;
  for (const auto& car : traffic.npcList) n += car && !car->gameObject()->IsDestroyPending();
  return n;
}

// A copy of the engine's Bullet world, sharing its shapes (they live as long as their objects there). It is made
// again whenever the engine's world gains or loses an object, which traffic does as it comes and goes.
class BareWorld {
 public:
  BareWorld() { world_.setGravity(btVector3(0, -9.81f, 0)); }
  ~BareWorld() { Clear(); }

  // Brings the copy to the engine world's objects and poses; outside the timing.
  void CopyFrom(const btDiscreteDynamicsWorld& source) {
    if (!SameObjects(source)) Rebuild(source);
    for (auto& [from, to] : copies_) {
      to->setWorldTransform(from->getWorldTransform());
      to->setInterpolationWorldTransform(from->getInterpolationWorldTransform());
      if (const btRigidBody* a = btRigidBody::upcast(from)) {
        auto* b = static_cast<btRigidBody*>(to);
        b->setLinearVelocity(a->getLinearVelocity());
        b->setAngularVelocity(a->getAngularVelocity());
        b->setInterpolationLinearVelocity(a->getLinearVelocity());
        b->setInterpolationAngularVelocity(a->getAngularVelocity());
        b->clearForces();
      }
      to->forceActivationState(from->getActivationState());
    }
    rays_.clear();
    for (engine::WheelCollider* w : engine::FindObjectsOfType<engine::WheelCollider>()) {
      if (!w->enabled()) continue;
      engine::Transform* t = w->transform();
      engine::Vector3 top = t->TransformPoint(w->center());
      engine::Vector3 bottom = top - t->up() * (w->suspensionDistance() + w->radius());
      rays_.emplace_back(btVector3(top.x, top.y, top.z), btVector3(bottom.x, bottom.y, bottom.z));
    }
  }

  // The timed part.
  void Step() {
    world_.stepSimulation(kStep, 0, kStep);
    for (auto& [from, to] : rays_) {
      btCollisionWorld::ClosestRayResultCallback hit(from, to);
      world_.rayTest(from, to, hit);
      benchmark::DoNotOptimize(hit.m_closestHitFraction);
    }
  }

  size_t objects() const { return copies_.size(); }
  size_t wheels() const { return rays_.size(); }
  int rebuilds() const { return rebuilds_; }

 private:
  bool SameObjects(const btDiscreteDynamicsWorld& source) const {
    const int n = source.getNumCollisionObjects();
    if (static_cast<size_t>(n) != copies_.size()) return false;
    for (int i = 0; i < n; ++i) {
      const btCollisionObject* o = source.getCollisionObjectArray()[i];
      if (copies_[i].first != o || copies_[i].second->getCollisionShape() != o->getCollisionShape()) return false;
    }
    return true;
  }

  void Rebuild(const btDiscreteDynamicsWorld& source) {
    Clear();
    ++rebuilds_;
    for (int i = 0; i < source.getNumCollisionObjects(); ++i) {
      const btCollisionObject* o = source.getCollisionObjectArray()[i];
      auto* shape = const_cast<btCollisionShape*>(o->getCollisionShape());
      const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
      const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
      const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
      std::unique_ptr<btCollisionObject> copy;
      if (const btRigidBody* a = btRigidBody::upcast(o)) {
        const float mass = a->getInvMass() > 0 ? 1.0f / a->getInvMass() : 0.0f;
        const btVector3 inv = a->getInvInertiaDiagLocal();
        btVector3 inertia(inv.x() > 0 ? 1 / inv.x() : 0, inv.y() > 0 ? 1 / inv.y() : 0, inv.z() > 0 ? 1 / inv.z() : 0);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = a->getWorldTransform();
        info.m_friction = a->getFriction();
        info.m_restitution = a->getRestitution();
        auto body = std::make_unique<btRigidBody>(info);
        body->setCollisionFlags(a->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        body->setLinearFactor(a->getLinearFactor());
        body->setAngularFactor(a->getAngularFactor());
        body->setFlags(a->getFlags());
        body->setSleepingThresholds(a->getLinearSleepingThreshold(), a->getAngularSleepingThreshold());
        world_.addRigidBody(body.get(), group, mask);
        body->setGravity(a->getGravity());  // adding a body gives it the world's gravity
        copy = std::move(body);
      } else {
        copy = std::make_unique<btCollisionObject>();
        copy->setCollisionShape(shape);
        copy->setWorldTransform(o->getWorldTransform());
        copy->setCollisionFlags(o->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        copy->setFriction(o->getFriction());
        world_.addCollisionObject(copy.get(), group, mask);
      }
      copies_.emplace_back(o, copy.get());
      owned_.push_back(std::move(copy));
    }
  }

  void Clear() {
    for (auto& o : owned_) {
      if (auto* b = btRigidBody::upcast(o.get()))
        world_.removeRigidBody(b);
      else
        world_.removeCollisionObject(o.get());
    }
    owned_.clear();
    copies_.clear();
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionObject>> owned_;
  std::vector<std::pair<const btCollisionObject*, btCollisionObject*>> copies_;
  std::vector<std::pair<btVector3, btVector3>> rays_;
  int rebuilds_ = 0;
};

void BM_SmallCarFrameAgainstBullet(benchmark::State& state) {
  engine::LogCapture quiet(true);
  engine::testing::TempDir dir;
  {
    // The mode and level as the menus save them.
    engine::PreferenceStore store(dir.path() / "preferences.db");
    store.SetString("UserData_nowMode", "Mode_SmallCar");
    store.SetInt("Mode_SmallCar_nowlevel", 1);
    if (!store.Flush()) {
      state.SkipWithError("the preferences could not be saved");
      return;
    }
  }
  auto options = engine::testing::TestOptions(dir.path());
  options.fixedFrameTime = kStep;
  auto runtime = std::make_unique<engine::Runtime>(options);
  auto& scenes = runtime->System<engine::SceneManager>();
  if (!scenes.LoadSceneFileNow("ingame", engine::SceneManager::BuildIndexOf("ingame"), engine::LoadSceneMode::Single)) {
    state.SkipWithError("\"ingame\" could not be loaded");
    return;
  }
  auto* rule = engine::FindObjectOfType<CarParkGameRule>();
  if (!rule || !rule->trafficSystem) {
    state.SkipWithError("no level controller with a traffic system in \"ingame\"");
    return;
  }
  EasyTrafficSystem& traffic = *rule->trafficSystem;
  traffic.maxNpc = kTrafficCars;
  engine::testing::KeyDriver driver(runtime->System<engine::InputSystem>(), kBlock, 8, 5);
  engine::CarPhysicsController* car = nullptr;
  auto drive = [&] {
    rule->time = std::max(rule->time, 60.0f);  // the drive passes no rings: the level never times out (and pauses)
    if (!car) car = engine::FindObjectOfType<engine::CarPhysicsController>();
    if (!car) return;
    engine::Transform* t = car->transform();
    auto* body = car->GetComponent<engine::Rigidbody>();
    driver.Drive(t->position(), t->forward(), body ? body->velocity().Magnitude() : 0, kStep);
  };

  auto bare = std::make_unique<BareWorld>();
  // Past loading the city and until the traffic is full, as in play.
  for (int i = 0; i < 3000 && (i < 150 || LiveTraffic(traffic) < kTrafficCars); ++i) {
    drive();
    runtime->Step(kStep);
  }

  double frameSeconds = 0, bulletSeconds = 0, liveSum = 0;
  int liveMin = kTrafficCars, liveMax = 0;
  for (auto _ : state) {
    drive();
    auto a = std::chrono::steady_clock::now();
    runtime->Step(kStep);
    auto b = std::chrono::steady_clock::now();
    bare->CopyFrom(engine::PhysicsWorld::Get().BulletWorld());
    auto c = std::chrono::steady_clock::now();
    bare->Step();
    auto d = std::chrono::steady_clock::now();
    double f = std::chrono::duration<double>(b - a).count();
    frameSeconds += f;
    bulletSeconds += std::chrono::duration<double>(d - c).count();
    state.SetIterationTime(f);
    const int live = LiveTraffic(traffic);
    liveSum += live;
    liveMin = std::min(liveMin, live);
    liveMax = std::max(liveMax, live);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = n > 0 ? frameSeconds / n * 1e3 : 0;
  state.counters["bullet_ms"] = n > 0 ? bulletSeconds / n * 1e3 : 0;
  state.counters["ratio"] = bulletSeconds > 0 ? frameSeconds / bulletSeconds : 0;
  state.counters["objects"] = static_cast<double>(bare->objects());
  state.counters["wheels"] = static_cast<double>(bare->wheels());
  // The traffic cars alive during the timed frames.
  state.counters["traffic"] = n > 0 ? liveSum / n : 0;
  state.counters["traffic_min"] = liveMin;
  state.counters["traffic_max"] = liveMax;
  state.counters["laps"] = driver.Laps();
  state.counters["rebuilds"] = bare->rebuilds();
  bare.reset();  // before the engine's world, whose shapes it shares
  runtime.reset();
}
BENCHMARK(BM_SmallCarFrameAgainstBullet)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
