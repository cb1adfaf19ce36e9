/*
 * Completes task missionId when the task layer's swperKeepTime passes keepTime, then switches its
 * object off.
 */
#include "missions/tasks/swperDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void swperDetect::Reflect(engine::TypeInfo& t) {
  t.Field("keepTime", &swperDetect::keepTime);
  t.Field("missionId", &swperDetect::missionId);
}

void swperDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(keepTime, "keepTime");
  RegisterValue(missionId, "missionId");
}

void swperDetect::Update() {
  auto* m = Mission();
  // The comparison is strict: a swperKeepTime equal to keepTime does not complete the task yet.
  if (!m || !([&] { return m->swperKeepTime > keepTime; })()) return;
  if (auto* rule = CarParkGameRule::single.Get()) rule->CompleteInGameMission(missionId);
  Off();
}
