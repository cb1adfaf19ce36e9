/*
 * Completes a task through the CarParkGameRule singleton once the mission's firstCameraKeepTime
 * passes the limit, then switches itself off.
 */
#include "missions/tasks/FirstCameraDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void FirstCameraDetect::Reflect(engine::TypeInfo& t) {
  t.Field("keepTime", &FirstCameraDetect::keepTime);
  t.Field("missionId", &FirstCameraDetect::missionId);
}

void FirstCameraDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(keepTime, "keepTime");
  RegisterValue(missionId, "missionId");
}

void FirstCameraDetect::Update() {
  auto* m = Mission();
  if (!m || !([&] { return m->firstCameraKeepTime > keepTime; })()) return;
  // Without a rule the report is skipped, but the checker still switches off.
  if (auto* rule = CarParkGameRule::single.Get()) rule->CompleteInGameMission(missionId);
  Off();
}
