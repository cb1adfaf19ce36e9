/*
 * Completes a task once an enabled control scheme has been used long enough, comparing the
 * mission's keep-time counters with one shared limit and reporting through the CarParkGameRule
 * singleton.
 */
#include "missions/tasks/CtrlDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void CtrlDetect::Reflect(engine::TypeInfo& t) {
  t.Field("keepTime", &CtrlDetect::keepTime);
  t.Field("missionId", &CtrlDetect::missionId);
  t.Field("arrowCtrl", &CtrlDetect::arrowCtrl);
  t.Field("wheelCtrl", &CtrlDetect::wheelCtrl);
  t.Field("gravityCtrl", &CtrlDetect::gravityCtrl);
}

void CtrlDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(keepTime, "keepTime");
  RegisterValue(missionId, "missionId");
  RegisterValue(arrowCtrl, "arrowCtrl");
  RegisterValue(wheelCtrl, "wheelCtrl");
  RegisterValue(gravityCtrl, "gravityCtrl");
}

void CtrlDetect::Update() {
  auto* m = Mission();
  if (!m) return;
  // Both arrays must list the schemes in the same order, because the index pairs a flag with its
  // counter.
  const bool flags[] = {gravityCtrl, wheelCtrl, arrowCtrl};
  const float counters[] = {m->gravityCtrlKeepTime, m->wheelCtrlKeepTime, m->arrowCtrlKeeptime};
  for (int i = 0; i < 3; ++i) {
    // A disabled scheme is skipped whatever its counter holds.
    if (!flags[i] || !(counters[i] > keepTime)) continue;
    if (auto* rule = CarParkGameRule::single.Get()) rule->CompleteInGameMission(missionId);
    Off();
  }
}
