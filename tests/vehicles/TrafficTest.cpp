// The ambient traffic: when a spawn point makes a car (start delay, the draw, the cap, an occupied point, destroyed
// cars in the lists), how a car drives its lanes and junctions, stops after a hit by a body, and goes when it
// leaves the player's surroundings, stops for cargo on its lane; the spawn points and templates that cannot make a car.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineControlPoint.h"
#include "engine/testing/RuntimeFixture.h"
#include "vehicles/traffic/CreatCarTrigger.h"
#include "vehicles/traffic/EasyTrafficSystem.h"
#include "vehicles/traffic/NpcCar.h"
#include "vehicles/traffic/TrafficPointInfo.h"

namespace {

using engine::Vector3;

class Traffic : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    ground = engine::GameObject::Create("Ground");
    ground->SetLayer(10);
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({2000, 1, 2000});
    system = engine::GameObject::Create("Traffic")->AddComponent<EasyTrafficSystem>();
    system->cars = {engine::Resources::Load<engine::Template>("Traffic/NpcCar1")};
    lane = Lane("Lane", {0, 0.3f, 0}, 6);
    point = engine::GameObject::Create("CarTriggerPoint")->AddComponent<CreatCarTrigger>();
    point->rootSystem = engine::Ref<EasyTrafficSystem>(system);
    point->target = engine::Ref<engine::SplineControlPoint>(lane->ControlPoint(1));
    range = engine::GameObject::Create("CarMainTrigger");
    auto* surroundings = range->AddComponent<engine::BoxCollider>();
    surroundings->SetIsTrigger(true);
    surroundings->SetSize({1000, 100, 1000});
    Step();
  }

  engine::Spline* Lane(const std::string& name, Vector3 from, int points, Vector3 step = {0, 0, 20}) {
    auto* road = engine::GameObject::Create(name)->AddComponent<engine::Spline>();
    road->interpolation = engine::SplineInterpolation::Linear;
    for (int i = 0; i < points; ++i) road->Add(from + step * static_cast<float>(i));
    road->Refresh();
    return road;
  }
  // The next draws of the runtime's random numbers, as whole numbers 0..99 for the spawn draw.
  void Draws(std::vector<float> hundredths) {
    for (float& v : hundredths) v = (v + 0.5f) / 100;
    runtime().Random().ClearInjected();
    runtime().Random().Inject(hundredths);
  }
  // The first car from the point, once spawning may begin (a draw that lets it come, on the first template).
  NpcCar* FirstCar() {
    Advance(1.1f);
    Draws({99, 0});
    system->CreatCar(point);
    return system->npcList.at(0).Get();
  }
  int Live() {
    int n = 0;
    for (NpcCar* c : engine::FindObjectsOfType<NpcCar>()) n += !c->gameObject()->IsDestroyPending();
    return n;
  }
  void Sweep() { point->OnTriggerEnter(range->GetComponent<engine::Collider>()); }

  engine::GameObject* ground = nullptr;
  EasyTrafficSystem* system = nullptr;
  engine::Spline* lane = nullptr;
  CreatCarTrigger* point = nullptr;
  engine::GameObject* range = nullptr;
};

TEST_F(Traffic, ASpawnPointMakesACarOnlyWhenItMay) {
  struct Case {
    const char* what;
    float draw;  // 0..99; 30 or less makes nothing
    int live, expect;
  };
  const Case cases[] = {{"a draw of 30", 30, 0, 0},
                        {"a draw of 31", 31, 0, 1},
                        {"a draw of 99", 99, 0, 1},
                        {"nine live", 99, 9, 10},
                        {"ten live", 99, 10, 10}};
  // Before 1 s nothing comes, whatever the draw.
  Sweep();
  EXPECT_EQ(Live(), 0);
  Advance(1.1f);
  ASSERT_TRUE(system->canUse);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (NpcCar* car : engine::FindObjectsOfType<NpcCar>()) engine::Destroy(car->gameObject());
    Step();
    system->npcList.clear();
    for (int i = 0; i < c.live; ++i) {
      Draws({99, 0});
      system->CreatCar(point);
    }
    ASSERT_EQ(Live(), c.live);
    Draws({c.draw, 0});
    system->CreatCar(point);
    EXPECT_EQ(Live(), c.expect);
  }
  EXPECT_TRUE(Log().Contains("Traffic car 1 created at (0.0, 0.0, 0.0)"));
}

TEST_F(Traffic, AnOccupiedPointMakesNothingAndDestroyedCarsFreeTheirPlaces) {
  Advance(1.1f);
  engine::GameObject* parked = engine::GameObject::Create("Parked");
  parked->SetLayer(18);
  point->OnTriggerEnter(parked->AddComponent<engine::BoxCollider>());
  Draws({99, 0});
  Sweep();
  EXPECT_EQ(Live(), 0) << "a car stands in the point";
  engine::Destroy(parked);
  Step();
  Draws({99, 0});
  Sweep();
  EXPECT_EQ(Live(), 1) << "the destroyed one no longer occupies it";
  // Ten in the list, several neighbours among them destroyed: all are dropped before counting.
  for (int i = 0; i < 9; ++i) {
    Draws({99, 0});
    system->CreatCar(point);
  }
  ASSERT_EQ(system->npcList.size(), 10u);
  for (size_t i : {2u, 3u, 4u, 7u}) engine::Destroy(system->npcList[i]->gameObject());
  Step();
  Draws({99, 0});
  system->CreatCar(point);
  EXPECT_EQ(system->npcList.size(), 7u);
}

TEST_F(Traffic, ASpawnPointOrTemplateThatCannotMakeACarSaysSo) {
  Advance(1.1f);
  point->target = nullptr;
  Draws({99});
  system->CreatCar(point);
  EXPECT_TRUE(Log().Contains("CarTriggerPointTarget = NULL"));
  point->target = engine::Ref<engine::SplineControlPoint>(lane->ControlPoint(0));
  system->cars.clear();
  Draws({99});
  system->CreatCar(point);
  EXPECT_TRUE(Log().Contains("EasyTrafficSystem Traffic: no car templates, no traffic"));
  EXPECT_EQ(Live(), 0);
}

TEST_F(Traffic, ACarDrivesItsLaneAndTakesTheOnlyContinuation) {
  engine::Spline* next = Lane("Next", {40, 0.3f, 100}, 4, {20, 0, 0});
  auto* info = lane->LastVisibleControlPoint()->gameObject()->AddComponent<TrafficPointInfo>();
  info->nextSegments = {engine::Ref<engine::SplineControlPoint>(next->ControlPoint(0))};
  NpcCar* car = FirstCar();
  SetFrameTime(0.05f);
  Advance(40);
  // It went the lane's length and round the junction onto the next lane.
  EXPECT_TRUE(Log().Contains("Traffic car 1 at (0.0, 0.3, 100.0)"));
  EXPECT_TRUE(Log().Contains("Traffic car 1 at (40.0, 0.3, 100.0)"));
  EXPECT_TRUE(Log().Contains("Traffic car 1 at (80.0, 0.3, 100.0)"));
  // The next lane ends without continuation: the car is stranded there and goes, with an error naming the end.
  EXPECT_TRUE(Log().Contains("has no continuation"));
  EXPECT_TRUE(Log().Contains("Traffic car 1 removed, stranded"));
  EXPECT_EQ(Live(), 0);
  (void)car;
}

TEST_F(Traffic, AHitByABodyStopsTheCarFiveSecondsAndAWallDoesNot) {
  NpcCar* car = FirstCar();
  engine::GameObject* wall = engine::GameObject::Create("Wall");
  wall->transform()->SetPosition({500, 0, 0});
  engine::Collision byWall;
  byWall.collider = engine::Ref<engine::Collider>(wall->AddComponent<engine::BoxCollider>());
  car->OnCollisionEnter(byWall);
  EXPECT_EQ(car->state, NpcCar::NpcCarState::run);
  engine::GameObject* other = engine::GameObject::Create("OtherCar");
  other->transform()->SetPosition({-500, 0, 0});
  engine::Collision byCar;
  byCar.collider = engine::Ref<engine::Collider>(other->AddComponent<engine::BoxCollider>());
  byCar.rigidbody = engine::Ref<engine::Rigidbody>(other->AddComponent<engine::Rigidbody>());
  car->OnCollisionEnter(byCar);
  EXPECT_EQ(car->state, NpcCar::NpcCarState::hit);
  EXPECT_EQ(car->nowSpeed, 0);
  const Vector3 stood = car->transform()->position();
  Advance(3);
  car->OnCollisionEnter(byCar);  // a second hit in the pause does not restart it
  Advance(2.1f);
  EXPECT_EQ(car->state, NpcCar::NpcCarState::run);
  EXPECT_LT(Vector3::Distance(stood, car->transform()->position()), 1.0f);
}

// What stands on a lane stops a car before it only on a layer the car brakes for: kinematic traffic would push
// anything else away, a forklift's box or a crane level's container (the crane site stands across a street).
TEST_F(Traffic, ACarStopsBeforeCargoOnItsLaneOnlyOnTheLayersItBrakesFor) {
  struct Case {
    const char* what;
    int layer;
    bool stops;
  };
  const Case cases[] = {{"a box on Default", 0, true}, {"a container", 22, true}, {"something in the water", 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject* cargo = engine::GameObject::Create("Cargo");
    cargo->SetLayer(c.layer);
    cargo->transform()->SetPosition({0, 1, 60});
    cargo->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    Log().Clear();
    Advance(1.1f);
    Draws({99, 0});
    system->CreatCar(point);
    // A handle: a car that drives on is stranded at the lane's end and goes.
    const engine::Ref<NpcCar> car = system->npcList.back();
    ASSERT_NE(car.Get(), nullptr);
    SetFrameTime(0.05f);
    Advance(20);
    if (c.stops) {
      ASSERT_NE(car.Get(), nullptr);
      ASSERT_FALSE(car->gameObject()->IsDestroyPending());
      EXPECT_EQ(car->nowSpeed, 0);
      EXPECT_LT(car->transform()->position().z, 59.0f);
      EXPECT_FALSE(Log().Contains("at (0.0, 0.3, 80.0)"));
    } else {
      EXPECT_TRUE(Log().Contains("at (0.0, 0.3, 80.0)"));
    }
    if (car.Get() && !car->gameObject()->IsDestroyPending()) engine::Destroy(car->gameObject());
    engine::Destroy(cargo);
    Step();
  }
}

TEST_F(Traffic, LeavingThePlayersSurroundingsRemovesTheCar) {
  NpcCar* car = FirstCar();
  engine::GameObject* other = engine::GameObject::Create("SomeTrigger");
  car->OnTriggerExit(other->AddComponent<engine::BoxCollider>());
  EXPECT_EQ(Live(), 1);
  car->OnTriggerExit(range->GetComponent<engine::Collider>());
  Step();
  EXPECT_EQ(Live(), 0);
  EXPECT_TRUE(Log().Contains("Traffic car 1 removed"));
}

// Each player vehicle carries its surroundings (a truck and the car on its carrier, a vehicle left standing): a car
// goes when it has left all it was in, not the first.
TEST_F(Traffic, ACarInsideAnotherVehiclesSurroundingsStays) {
  NpcCar* car = FirstCar();
  engine::GameObject* second = engine::GameObject::Create("CarMainTrigger");
  auto* secondRange = second->AddComponent<engine::BoxCollider>();
  secondRange->SetIsTrigger(true);
  engine::Collider* first = range->GetComponent<engine::Collider>();
  car->OnTriggerEnter(first);
  car->OnTriggerEnter(secondRange);
  car->OnTriggerExit(first);
  Step();
  EXPECT_EQ(Live(), 1) << "still inside the second";
  // The second switched off without telling: it holds the car no longer.
  second->SetActive(false);
  car->OnTriggerEnter(first);
  car->OnTriggerExit(first);
  Step();
  EXPECT_EQ(Live(), 0);
  EXPECT_TRUE(Log().Contains("Traffic car 1 removed"));
}

}  // namespace
