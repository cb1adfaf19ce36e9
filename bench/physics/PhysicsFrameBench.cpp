// A busy physics frame: 30 cars driving on wheel colliders and 200 dynamic boxes on a ground, stepped by the engine
// (one runtime frame with one fixed step), beside Bullet's own stepSimulation of the same bodies (the same boxes,
// and the cars as Bullet raycast vehicles with four wheels each). Both run in every iteration, so the "ratio"
// counter (engine / Bullet) is the engine's overhead under the same machine load.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/testing/RuntimeFixture.h"

namespace {

// Builds one traffic scene twice, from engine objects and as bare Bullet bodies, then advances
// both by equal steps and compares the time each took. CarStart and BoxStart give both builders
// their positions, but masses, collider sizes and wheel mounts are written out in each, so a
// change to one builder must be repeated in the other or the ratio stops comparing like with like.
// Both worlds take fifty untimed steps before the timed loop.
constexpr int kCars = 30;
constexpr int kBoxes = 200;
constexpr float kStep = 0.02f;

// Six cars to a row, 25 units apart both ways: car 7 starts at x = 25 - 60 = -35 and z = 25 - 50 =
// -25.
engine::Vector3 CarStart(int i) {
  return engine::Vector3(static_cast<float>(i % 6) * 25.0f - 60, 0.3f, static_cast<float>(i / 6) * 25.0f - 50);
}
engine::Vector3 BoxStart(int i) {
  return engine::Vector3(static_cast<float>(i % 10) * 1.5f + 80, 0.5f + static_cast<float>(i / 50) * 1.05f,
                         static_cast<float>((i / 10) % 5) * 1.5f);
}

void BuildEngineScene() {
  using namespace engine;
  GameObject* ground = GameObject::Create("Ground");
  // Half the height of 1 below zero, which puts the top face at y = 0.
  ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
  ground->AddComponent<BoxCollider>()->SetSize(Vector3(400, 1, 400));
  for (int i = 0; i < kCars; ++i) {
    GameObject* car = GameObject::Create("Car");
    car->transform()->SetPosition(CarStart(i));
    car->AddComponent<Rigidbody>()->SetMass(1200);
    car->GetComponent<Rigidbody>()->SetCenterOfMass(Vector3(0, 0.45f, 0));
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(car->transform(), false);
    body->transform()->SetLocalPosition(Vector3(0, 0.8f, 0));
    body->AddComponent<BoxCollider>()->SetSize(Vector3(1.8f, 0.6f, 4.0f));
    auto* c = car->AddComponent<CarPhysicsController>();
    // The slot order must agree with the sign tests below: even w is left, w below 2 is front. So
    // w = 2 lands at (-0.8, 0.6, -1.3), the rear left.
    Ref<WheelCollider>* slots[4] = {&c->FrontLeftWheelCollider, &c->FrontRightWheelCollider, &c->RearLeftWheelCollider,
                                    &c->RearRightWheelCollider};
    for (int w = 0; w < 4; ++w) {
      GameObject* wo = GameObject::Create("Wheel");
      wo->transform()->SetParent(car->transform(), false);
      wo->transform()->SetLocalPosition(Vector3(w % 2 == 0 ? -0.8f : 0.8f, 0.6f, w < 2 ? 1.3f : -1.3f));
      auto* wheel = wo->AddComponent<WheelCollider>();
      wheel->SetRadius(0.35f);
      wheel->SetSuspensionDistance(0.2f);
      *slots[w] = Ref<WheelCollider>(wheel);
    }
    // Every axis reads as zero; throttle and steering are set as fixed values on the fields below.
    c->axisReader = [](std::string_view) { return 0.0f; };
    c->AIController = true;
    c->maxspeed = 30;
    c->gasInput = 0.5f;
    c->steerInput = 0.3f;
  }
  for (int i = 0; i < kBoxes; ++i) {
    GameObject* box = GameObject::Create("Box");
    box->transform()->SetPosition(BoxStart(i));
    box->AddComponent<BoxCollider>();
    box->AddComponent<Rigidbody>()->SetMass(20);
  }
}

// The same bodies in a bare Bullet world.
struct BulletScene {
  // Declaration order matters: the world keeps pointers to the four members before it, and the
  // vehicles and bodies, declared later, are destroyed before the world and the shapes they use.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  // Bullet takes half extents, so 200 here matches the engine ground's 400, and 0.9 in carBox its
  // car body's 1.8.
  btBoxShape groundShape{btVector3(200, 0.5f, 200)};
  btBoxShape boxShape{btVector3(0.5f, 0.5f, 0.5f)};
  btBoxShape carBox{btVector3(0.9f, 0.3f, 2.0f)};
  btCompoundShape carShape;
  btDefaultVehicleRaycaster raycaster{&world};
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btRaycastVehicle>> vehicles;
  btRaycastVehicle::btVehicleTuning tuning;

  // A mass of 0 leaves the inertia zero and makes the body static, as the ground needs. The scene
  // keeps ownership; the returned pointer stays good while the vector grows, because the body
  // itself is on the heap.
  btRigidBody* Add(btCollisionShape* shape, float mass, const btVector3& at) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform.setOrigin(at);
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get());
    return bodies.back().get();
  }

  BulletScene() {
    world.setGravity(btVector3(0, -9.81f, 0));
    Add(&groundShape, 0, btVector3(0, -0.5f, 0));
    // A Bullet body's origin is its centre of mass, here 0.45 above the car's position, so the box
    // sits at 0.8 - 0.45 = 0.35 and the wheel mounts below at 0.6 - 0.45 = 0.15.
    carShape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.35f, 0)), &carBox);
    for (int i = 0; i < kCars; ++i) {
      engine::Vector3 p = CarStart(i);
      btRigidBody* chassis = Add(&carShape, 1200, btVector3(p.x, p.y + 0.45f, p.z));
      // A chassis that fell asleep would stop answering to the wheel forces.
      chassis->setActivationState(DISABLE_DEACTIVATION);
      auto vehicle = std::make_unique<btRaycastVehicle>(tuning, chassis, &raycaster);
      vehicle->setCoordinateSystem(0, 1, 2);
      for (int w = 0; w < 4; ++w) {
        btVector3 at(w % 2 == 0 ? -0.8f : 0.8f, 0.15f, w < 2 ? 1.3f : -1.3f);
        vehicle->addWheel(at, btVector3(0, -1, 0), btVector3(-1, 0, 0), 0.2f, 0.35f, tuning, w < 2);
      }
      // Rear wheels drive and front wheels steer. Bullet stores both values per wheel, so setting
      // them once lasts for the whole run.
      for (int w = 0; w < 4; ++w) {
        if (w >= 2) vehicle->applyEngineForce(600, w);
        if (w < 2) vehicle->setSteeringValue(0.2f, w);
      }
      world.addVehicle(vehicle.get());
      vehicles.push_back(std::move(vehicle));
    }
    for (int i = 0; i < kBoxes; ++i) {
      engine::Vector3 p = BoxStart(i);
      Add(&boxShape, 20, btVector3(p.x, p.y, p.z));
    }
  }
  ~BulletScene() {
    // The world must let go of these before the members are destroyed, or its own destructor would
    // walk pointers to freed bodies.
    for (auto& v : vehicles) world.removeVehicle(v.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
};

void BM_PhysicsFrameAgainstBullet(benchmark::State& state) {
  engine::testing::TempDir dir;
  auto runtime = std::make_unique<engine::Runtime>(engine::testing::TestOptions(dir.path()));
  BuildEngineScene();
  BulletScene raw;
  // Past the first settling, as in play.
  for (int i = 0; i < 50; ++i) {
    runtime->Step(kStep);
    // Zero substeps makes Bullet take exactly one step of the given length, with no accumulator
    // that could skip or double one.
    raw.world.stepSimulation(kStep, 0, kStep);
  }
  double engineSeconds = 0, bulletSeconds = 0;
  for (auto _ : state) {
    auto a = std::chrono::steady_clock::now();
    runtime->Step(kStep);
    auto b = std::chrono::steady_clock::now();
    raw.world.stepSimulation(kStep, 0, kStep);
    auto c = std::chrono::steady_clock::now();
    double e = std::chrono::duration<double>(b - a).count();
    engineSeconds += e;
    bulletSeconds += std::chrono::duration<double>(c - b).count();
    // Only the engine's share becomes the reported time; Bullet's shows up just in the counters.
    state.SetIterationTime(e);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["engine_ms"] = n > 0 ? engineSeconds / n * 1e3 : 0;
  state.counters["bullet_ms"] = n > 0 ? bulletSeconds / n * 1e3 : 0;
  state.counters["ratio"] = bulletSeconds > 0 ? engineSeconds / bulletSeconds : 0;
  state.counters["bodies"] = static_cast<double>(engine::PhysicsWorld::Get().BodyCount());
}
BENCHMARK(BM_PhysicsFrameAgainstBullet)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
