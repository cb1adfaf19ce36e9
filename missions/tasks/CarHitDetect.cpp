/*
 * Calls the mission's star hooks at the start, then watches a hit counter and switches itself off
 * when the limit is reached.
 */
#include "missions/tasks/CarHitDetect.h"

#include "engine/runtime/Time.h"
#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void CarHitDetect::Reflect(engine::TypeInfo& t) {
  t.Field("onlyNpc", &CarHitDetect::onlyNpc);
  t.Field("missionId", &CarHitDetect::missionId);
  t.Field("maxTime", &CarHitDetect::maxTime);
}

void CarHitDetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(onlyNpc, "onlyNpc");
  RegisterValue(missionId, "missionId");
  RegisterValue(maxTime, "maxTime");
}

void CarHitDetect::Start() {
  if (auto* m = Mission()) {
    m->OpenStar(missionId);
    m->FreashStars();
  }
}

void CarHitDetect::Update() {
  auto* m = Mission();
  // onlyNpc picks which counter is read. The limit is inclusive: with maxTime 3, the third counted
  // hit is enough.
  if (!m || !([&] { return (onlyNpc ? m->npcHitTimes : m->totalHitTimes) >= maxTime; })()) return;
  Off();
}
