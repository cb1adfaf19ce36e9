/*
 * Runs the endless loop of ring, distance and clock. The start hands the roads and the car to the
 * placer and asks for the first ring; after that each ring passed calls EnterMessage by name,
 * which asks for the next. The distance must be drawn before the time is worked out, because both
 * go through nowDiatance.
 */
#include "missions/checkpoint/EndlessModeNode.h"

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Random.h"
#include "missions/rule/CarParkGameRule.h"
#include "ui/widget/UITween.h"
#include "vehicles/control/UserVehicles.h"

void EndlessModeNode::Reflect(engine::TypeInfo& t) {
  t.Field("randomRingAdder", &EndlessModeNode::randomRingAdder);
  t.Field("speedIncreaseInterval", &EndlessModeNode::speedIncreaseInterval);
  t.Field("speedIncreaseMulti", &EndlessModeNode::speedIncreaseMulti);
  t.Field("nowSpeed", &EndlessModeNode::nowSpeed);
  t.Field("nowIntervalTime", &EndlessModeNode::nowIntervalTime);
  t.Field("MinDiatance", &EndlessModeNode::MinDiatance);
  t.Field("MaxDiatance", &EndlessModeNode::MaxDiatance);
  t.Field("nowDiatance", &EndlessModeNode::nowDiatance);
  t.Method("EnterMessage", &EndlessModeNode::EnterMessage);
  t.Method("GetRandomDiatance", &EndlessModeNode::GetRandomDiatance);
  t.Method("GetNowIntervalTime", &EndlessModeNode::GetNowIntervalTime);
}

float EndlessModeNode::GetRandomDiatance() {
  nowDiatance = engine::Random::Range(MinDiatance, MaxDiatance);
  return nowDiatance;
}

float EndlessModeNode::GetNowIntervalTime() {
  // Distance over speed: 300 at the default speed of 10 allows 30 s, and once speedIncreaseMulti
  // has reached 5 it allows 300 / (10 + 1 * 5) = 20 s.
  nowIntervalTime = nowDiatance / (nowSpeed + speedIncreaseInterval * speedIncreaseMulti);
  return nowIntervalTime;
}

void EndlessModeNode::SetLevelTime(float seconds) {
  // The clock is overwritten, not added to, so time left from the last stretch is not carried
  // over.
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) rule->time = seconds;
}

void EndlessModeNode::MissionStart() {
  MissionNode::MissionStart();
  UserVehicles* vehicles = UserVehicles::GetSington();
  vehicles->SearchVehicle();
  RingPlacer* placer = randomRingAdder.Get();
  if (!placer) {
    engine::Log::Error(gameObject()->name() + ": no ring placer", name());
    return;
  }
  // The order matters: IntTarget searches these roads, and CreatRandomPoints does nothing until
  // IntTarget has found a start point.
  placer->roads = Roads();
  engine::GameObject* car = vehicles->nowUserCar.Get();
  placer->IntTarget(car ? car->transform() : nullptr);
  placer->CreatRandomPoints(GetRandomDiatance());
  SetLevelTime(GetNowIntervalTime());
  AfterStart();
}

void EndlessModeNode::EnterMessage(engine::GameObject* target) {
  UITween::ShowTween("CheckPointAnimation", true);
  if (RingPlacer* placer = randomRingAdder.Get()) placer->CreatRandomPoints(GetRandomDiatance());
  SetLevelTime(GetNowIntervalTime());
  // Raised after the clock is set, so with the default start of 0 the stretch after the first ring
  // is still timed at the base speed, and the next one is the first to be shorter.
  speedIncreaseMulti += 1;
  if (CarParkGameRule* rule = CarParkGameRule::single.Get())
    if (rule->ingameMission) rule->ingameMission->completeMissionNumber += 1;
  CountRing();
  engine::Log::Info("EnterTarget:" + (target ? target->name() : std::string()));
}
