/*
 * Completes a task through the CarParkGameRule singleton once the mission's maxSpeedKeepTime
 * passes the limit, then switches itself off.
 */
#include "missions/tasks/KeepMaxSpeedDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void KeepMaxSpeedDetect::Reflect(engine::TypeInfo& t) {
  t.Field("keepTime", &KeepMaxSpeedDetect::keepTime);
  t.Field("missionId", &KeepMaxSpeedDetect::missionId);
}

void KeepMaxSpeedDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(keepTime, "keepTime");
  RegisterValue(missionId, "missionId");
}

void KeepMaxSpeedDetect::Update() {
  auto* m = Mission();
  // Without a mission there is no counter to read, so the checker stays on and tries again next
  // update.
  if (!m || !([&] { return m->maxSpeedKeepTime > keepTime; })()) return;
  if (auto* rule = CarParkGameRule::single.Get()) rule->CompleteInGameMission(missionId);
  Off();
}
