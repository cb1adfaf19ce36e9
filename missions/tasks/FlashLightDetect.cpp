/*
 * Completes a task once the left and right flash times have both passed their own limits, then
 * switches off and calls the tutorial hook.
 */
#include "missions/tasks/FlashLightDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void FlashLightDetect::Reflect(engine::TypeInfo& t) {
  t.Field("leftKeepTime", &FlashLightDetect::leftKeepTime);
  t.Field("rightKeepTime", &FlashLightDetect::rightKeepTime);
  t.Field("missionId", &FlashLightDetect::missionId);
}

void FlashLightDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(leftKeepTime, "leftKeepTime");
  RegisterValue(rightKeepTime, "rightKeepTime");
  RegisterValue(missionId, "missionId");
}

void FlashLightDetect::Update() {
  auto* m = Mission();
  // One side cannot make up for the other: at limits of 1 and 1, times of 5 and 0.5 keep waiting.
  if (!m || !([&] { return m->openLeftFlashTime > leftKeepTime && m->openRightFlashTime > rightKeepTime; })()) return;
  if (auto* rule = CarParkGameRule::single.Get()) rule->CompleteInGameMission(missionId);
  Off();
  TutorialHook();
}
