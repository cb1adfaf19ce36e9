/*
 * Fails task missionId once the time spent below lowSpeed adds up to more than keepTime, then
 * switches the checker off.
 */
#include "missions/tasks/LowSpeedDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void LowSpeedDetect::Reflect(engine::TypeInfo& t) {
  t.Field("missionId", &LowSpeedDetect::missionId);
  t.Field("lowSpeed", &LowSpeedDetect::lowSpeed);
  t.Field("keepTime", &LowSpeedDetect::keepTime);
}

void LowSpeedDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(missionId, "missionId");
  RegisterValue(lowSpeed, "lowSpeed");
  RegisterValue(keepTime, "keepTime");
}

void LowSpeedDetect::Start() {
  if (auto* m = Mission()) {
    m->OpenStar(missionId);
    m->FreashStars();
  }
}

void LowSpeedDetect::Update() {
  auto* m = Mission();
  // Speed at or above lowSpeed pauses the countdown without resetting it: with keepTime 10, two
  // slow spells of 6 s fail the task during the second.
  if (!m || m->nowCarspeed >= lowSpeed) return;
  keepTime -= engine::Time::deltaTime();
  if (keepTime >= 0) return;
  if (auto* rule = CarParkGameRule::single.Get()) rule->FailInGameMission(missionId);
  Off();
}
