/*
 * Fails its task when the level clock drops below a mark worked out at the start.
 */
#include "missions/tasks/InGameTimeDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void InGameTimeDetect::Reflect(engine::TypeInfo& t) {
  t.Field("missionId", &InGameTimeDetect::missionId);
  t.Field("maxTime", &InGameTimeDetect::maxTime);
}

void InGameTimeDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(missionId, "missionId");
  RegisterValue(maxTime, "maxTime");
}

void InGameTimeDetect::Start() {
  // Turns maxTime from an allowance into a clock reading: a clock of 90 and an allowance of 30
  // give 60.
  if (auto* rule = CarParkGameRule::single.Get()) maxTime = static_cast<int>(rule->time - static_cast<float>(maxTime));
}

void InGameTimeDetect::Update() {
  auto* rule = CarParkGameRule::single.Get();
  // Exactly at the mark the task still holds.
  if (!rule || rule->time >= static_cast<float>(maxTime)) return;
  if (rule) rule->FailInGameMission(missionId);
  Off();
}
