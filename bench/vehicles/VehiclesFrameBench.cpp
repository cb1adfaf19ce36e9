// A frame of the small-car level as it is played: "ingame" over the city, the player's car driving round a block of
// the city (so its surroundings keep sweeping new spawn points) among 30 traffic cars, one fixed step per 0.02 s
// frame, nothing drawn. In the same iteration a bare Bullet world holding the same shapes, bodies and triggers, meeting
// the same pairs, at the poses the engine's world has just reached, takes one stepSimulation. The "ratio" counter (frame / bare
// stepSimulation) is what the whole game frame costs over the physics step it cannot do without; the wheels' rays
// (what Bullet's own vehicles would add) are timed apart, as "rays_ms". Target: the ratio within 1.3x.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bench/common/SmallCarLevel.h"
#include "engine/core/LogCapture.h"
#include "engine/object/Find.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kTrafficCars = 30;

// A copy of the engine's Bullet world, sharing its shapes (they live as long as their objects there). It follows
// the engine's world object by object as traffic comes and goes, so that, as there, only what changed is added or
// taken out; and it meets the same pairs: a game on bare Bullet keeps apart what its layers, static scenery and
// the parts of one body keep apart, and the engine's own pair filter is asked about the originals (it runs only
// when the broadphase finds a new pair). Without it every two touching buildings would be collided each step.
class BareWorld {
 public:
  BareWorld() {
    world_.setGravity(btVector3(0, -9.81f, 0));
    filter_.owner = this;
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
  }
  ~BareWorld() { Clear(); }

  // Brings the copy to the engine world's objects and poses; outside the timing.
  void CopyFrom(const btDiscreteDynamicsWorld& source) {
    source_ = &source;
    Follow(source);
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

  // The timed parts: the step, and the wheels' rays after it.
  void Step() { world_.stepSimulation(kStep, 0, kStep); }
  void CastRays() {
    for (auto& [from, to] : rays_) {
      btCollisionWorld::ClosestRayResultCallback hit(from, to);
      world_.rayTest(from, to, hit);
      benchmark::DoNotOptimize(hit.m_closestHitFraction);
    }
  }

  btDiscreteDynamicsWorld& world() { return world_; }
  size_t objects() const { return copies_.size(); }
  size_t wheels() const { return rays_.size(); }
  int added() const { return added_; }
  int removed() const { return removed_; }

 private:
  struct Copy {
    const btCollisionShape* shape = nullptr;
    int flags = 0;
    std::unique_ptr<btCollisionObject> object;
    bool seen = false;
  };

  struct PairFilter : btOverlapFilterCallback {
    BareWorld* owner = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      auto* a = static_cast<const btCollisionObject*>(static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
      auto* b = static_cast<const btCollisionObject*>(static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
      auto* h0 = a ? const_cast<btBroadphaseProxy*>(a->getBroadphaseHandle()) : nullptr;
      auto* h1 = b ? const_cast<btBroadphaseProxy*>(b->getBroadphaseHandle()) : nullptr;
      auto* cache = const_cast<btDiscreteDynamicsWorld*>(owner->source_)->getPairCache();
      btOverlapFilterCallback* engineFilter = cache->getOverlapFilterCallback();
      return h0 && h1 && (!engineFilter || engineFilter->needBroadphaseCollision(h0, h1));
    }
  };

  // Adds copies of the objects the engine's world gained and removes those of the ones it lost.
  void Follow(const btDiscreteDynamicsWorld& source) {
    for (auto& [from, copy] : byOriginal_) copy.seen = false;
    copies_.clear();
    for (int i = 0; i < source.getNumCollisionObjects(); ++i) {
      const btCollisionObject* o = source.getCollisionObjectArray()[i];
      auto found = byOriginal_.find(o);
      if (found != byOriginal_.end() &&
          (found->second.shape != o->getCollisionShape() || found->second.flags != o->getCollisionFlags())) {
        Remove(found->second);
        byOriginal_.erase(found);
        found = byOriginal_.end();
      }
      if (found == byOriginal_.end()) found = byOriginal_.emplace(o, Add(o)).first;
      found->second.seen = true;
      copies_.emplace_back(o, found->second.object.get());
    }
    for (auto it = byOriginal_.begin(); it != byOriginal_.end();) {
      if (it->second.seen) {
        ++it;
        continue;
      }
      Remove(it->second);
      it = byOriginal_.erase(it);
    }
  }

  Copy Add(const btCollisionObject* o) {
    ++added_;
    auto* shape = const_cast<btCollisionShape*>(o->getCollisionShape());
    const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
    const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
    Copy copy;
    copy.shape = shape;
    copy.flags = o->getCollisionFlags();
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
      body->setUserPointer(const_cast<btCollisionObject*>(o));
      world_.addRigidBody(body.get(), group, mask);
      body->setGravity(a->getGravity());  // adding a body gives it the world's gravity
      copy.object = std::move(body);
    } else {
      copy.object = std::make_unique<btCollisionObject>();
      copy.object->setCollisionShape(shape);
      copy.object->setWorldTransform(o->getWorldTransform());
      copy.object->setCollisionFlags(o->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
      copy.object->setFriction(o->getFriction());
      copy.object->setUserPointer(const_cast<btCollisionObject*>(o));
      world_.addCollisionObject(copy.object.get(), group, mask);
    }
    return copy;
  }

  void Remove(Copy& copy) {
    ++removed_;
    if (auto* b = btRigidBody::upcast(copy.object.get()))
      world_.removeRigidBody(b);
    else
      world_.removeCollisionObject(copy.object.get());
    copy.object.reset();
  }

  void Clear() {
    for (auto& [from, copy] : byOriginal_) Remove(copy);
    byOriginal_.clear();
    copies_.clear();
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  PairFilter filter_;
  const btDiscreteDynamicsWorld* source_ = nullptr;
  std::unordered_map<const btCollisionObject*, Copy> byOriginal_;
  std::vector<std::pair<const btCollisionObject*, btCollisionObject*>> copies_;
  std::vector<std::pair<btVector3, btVector3>> rays_;
  int added_ = 0;
  int removed_ = 0;
};

// Times a Bullet world's simulation ticks from inside its step (collision detection, solving, integration), the
// same way for either world, so the bare world's step can be checked against the engine's own. A world has one
// user pointer for both callbacks; nothing else here sets them.
class TickTimer {
 public:
  void Attach(btDynamicsWorld& world) {
    world.setInternalTickCallback(&TickTimer::Begin, this, true);
    world.setInternalTickCallback(&TickTimer::End, this, false);
  }
  static void Detach(btDynamicsWorld& world) {
    world.setInternalTickCallback(nullptr, nullptr, true);
    world.setInternalTickCallback(nullptr, nullptr, false);
  }
  double seconds() const { return seconds_; }

 private:
  static void Begin(btDynamicsWorld* world, btScalar) {
    static_cast<TickTimer*>(world->getWorldUserInfo())->start_ = std::chrono::steady_clock::now();
  }
  static void End(btDynamicsWorld* world, btScalar) {
    auto* self = static_cast<TickTimer*>(world->getWorldUserInfo());
    self->seconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - self->start_).count();
  }
  std::chrono::steady_clock::time_point start_;
  double seconds_ = 0;
};

void BM_SmallCarFrameAgainstBullet(benchmark::State& state) {
  engine::LogCapture quiet(true);
  bench::SmallCarLevel level(kStep, kTrafficCars);
  std::string error;
  if (!level.Load(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto bare = std::make_unique<BareWorld>();
  level.Settle();
  auto& engineWorld = const_cast<btDiscreteDynamicsWorld&>(engine::PhysicsWorld::Get().BulletWorld());
  TickTimer engineTicks, bareTicks;
  engineTicks.Attach(engineWorld);
  bareTicks.Attach(bare->world());

  double frameSeconds = 0, bulletSeconds = 0, raySeconds = 0, liveSum = 0;
  int liveMin = kTrafficCars, liveMax = 0;
  for (auto _ : state) {
    level.Drive();
    auto a = std::chrono::steady_clock::now();
    level.runtime().Step(kStep);
    auto b = std::chrono::steady_clock::now();
    bare->CopyFrom(engine::PhysicsWorld::Get().BulletWorld());
    auto c = std::chrono::steady_clock::now();
    bare->Step();
    auto d = std::chrono::steady_clock::now();
    bare->CastRays();
    auto e = std::chrono::steady_clock::now();
    double f = std::chrono::duration<double>(b - a).count();
    frameSeconds += f;
    bulletSeconds += std::chrono::duration<double>(d - c).count();
    raySeconds += std::chrono::duration<double>(e - d).count();
    state.SetIterationTime(f);
    const int live = level.LiveTraffic();
    liveSum += live;
    liveMin = std::min(liveMin, live);
    liveMax = std::max(liveMax, live);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["frame_ms"] = n > 0 ? frameSeconds / n * 1e3 : 0;
  state.counters["bullet_ms"] = n > 0 ? bulletSeconds / n * 1e3 : 0;
  state.counters["rays_ms"] = n > 0 ? raySeconds / n * 1e3 : 0;
  state.counters["ratio"] = bulletSeconds > 0 ? frameSeconds / bulletSeconds : 0;
  // Inside the two worlds' steps alike: near 1 when the bare world does the engine world's physics work.
  state.counters["engine_tick_ms"] = n > 0 ? engineTicks.seconds() / n * 1e3 : 0;
  state.counters["bare_tick_ms"] = n > 0 ? bareTicks.seconds() / n * 1e3 : 0;
  state.counters["objects"] = static_cast<double>(bare->objects());
  state.counters["wheels"] = static_cast<double>(bare->wheels());
  // The traffic cars alive during the timed frames.
  state.counters["traffic"] = n > 0 ? liveSum / n : 0;
  state.counters["traffic_min"] = liveMin;
  state.counters["traffic_max"] = liveMax;
  state.counters["laps"] = level.Laps();
  state.counters["copies_added"] = bare->added();
  state.counters["copies_removed"] = bare->removed();
  state.counters["top_ups"] = level.TopUps();
  TickTimer::Detach(engineWorld);
  bare.reset();  // before the engine's world, whose shapes it shares
  level.Close();
}
BENCHMARK(BM_SmallCarFrameAgainstBullet)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
