/*
 * Watches the mission's totalRunDistance on every update and switches the checker off once the
 * configured distance is passed.
 */
#include "missions/tasks/CarDistanceDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void CarDistanceDetect::Reflect(engine::TypeInfo& t) {
  t.Field("distance", &CarDistanceDetect::distance);
  t.Field("missionId", &CarDistanceDetect::missionId);
}

void CarDistanceDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(distance, "distance");
  RegisterValue(missionId, "missionId");
}

void CarDistanceDetect::Update() {
  auto* m = Mission();
  // The distance must be exceeded: at the default of 100, exactly 100 keeps waiting.
  if (!m || !([&] { return m->totalRunDistance > distance; })()) return;
  Off();
}
