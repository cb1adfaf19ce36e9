/*
 * Fails task missionId when the task layer's parkFailTimes reaches maxTime, then switches its
 * object off so that Update stops reporting the failure.
 */
#include "missions/tasks/ParkFaildetect.h"

#include "missions/rule/CarParkGameRule.h"
#include "missions/tasks/InGameMission.h"

void ParkFaildetect::Reflect(engine::TypeInfo& t) {
  t.Field("missionId", &ParkFaildetect::missionId);
  t.Field("maxTime", &ParkFaildetect::maxTime);
}

void ParkFaildetect::GetExData() {
  EasyPrefabExData::GetExData();
  RegisterValue(missionId, "missionId");
  RegisterValue(maxTime, "maxTime");
}

void ParkFaildetect::Start() {
  if (auto* m = Mission()) {
    m->OpenStar(missionId);
    m->FreashStars();
  }
}

void ParkFaildetect::Update() {
  auto* m = Mission();
  // With maxTime 1 the first counted failure is enough.
  if (!m || m->parkFailTimes < maxTime) return;
  if (auto* rule = CarParkGameRule::single.Get()) rule->FailInGameMission(missionId);
  Off();
}
