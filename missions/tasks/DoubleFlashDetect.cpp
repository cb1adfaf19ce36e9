/*
 * Completes a task through the CarParkGameRule singleton once the mission's doubleFlashKeepTime
 * passes the limit, then switches off and calls the tutorial hook.
 */
#include "missions/tasks/DoubleFlashDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void DoubleFlashDetect::Reflect(engine::TypeInfo& t) {
  t.Field("keepTime", &DoubleFlashDetect::keepTime);
  t.Field("missionId", &DoubleFlashDetect::missionId);
}

void DoubleFlashDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(keepTime, "keepTime");
  RegisterValue(missionId, "missionId");
}

void DoubleFlashDetect::Update() {
  auto* m = Mission();
  // Strictly greater: at the default of 1, a counter of exactly 1 keeps waiting.
  if (!m || !([&] { return m->doubleFlashKeepTime > keepTime; })()) return;
  if (auto* rule = CarParkGameRule::single.Get()) rule->CompleteInGameMission(missionId);
  Off();
  TutorialHook();
}
