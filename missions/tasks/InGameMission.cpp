/*
 * Holds the state that the task checkers and the guide arrow read: task texts, hit counts, keep
 * times and two target lists. InitData fills the texts from the level data, and GetNearestTarget
 * serves the arrow from the main or side list.
 */
#include "missions/tasks/InGameMission.h"

#include <algorithm>

void InGameMission::Reflect(engine::TypeInfo& t) {
  t.Field("missionInfos", &InGameMission::missionInfos);
  t.Field("mainTarget", &InGameMission::mainTarget);
  t.Field("othertarget", &InGameMission::othertarget);
  t.Field("nowCarspeed", &InGameMission::nowCarspeed);
  t.Field("openLeftFlashTime", &InGameMission::openLeftFlashTime);
  t.Field("openRightFlashTime", &InGameMission::openRightFlashTime);
  t.Field("doubleFlashKeepTime", &InGameMission::doubleFlashKeepTime);
  t.Field("swperKeepTime", &InGameMission::swperKeepTime);
  t.Field("firstCameraKeepTime", &InGameMission::firstCameraKeepTime);
  t.Field("maxSpeedKeepTime", &InGameMission::maxSpeedKeepTime);
  t.Field("isInCanNotHitTrigger", &InGameMission::isInCanNotHitTrigger);
  t.Field("npcHitTimes", &InGameMission::npcHitTimes);
  t.Field("totalHitTimes", &InGameMission::totalHitTimes);
  t.Field("totalRunDistance", &InGameMission::totalRunDistance);
  t.Field("arrowCtrlKeeptime", &InGameMission::arrowCtrlKeeptime);
  t.Field("wheelCtrlKeepTime", &InGameMission::wheelCtrlKeepTime);
  t.Field("gravityCtrlKeepTime", &InGameMission::gravityCtrlKeepTime);
  t.Field("parkFailTimes", &InGameMission::parkFailTimes);
  t.Field("completeMissionNumber", &InGameMission::completeMissionNumber);
}

void InGameMission::InitData(const std::shared_ptr<LevelDataData>& data) {
  levelData = data;
  // Cleared first, so that null data leaves no texts from an earlier level.
  missionInfos.clear();
  if (data) missionInfos = {data->mission1(), data->mission2(), data->mission3()};
}

// Empties both lists, live targets included; GetNearestTarget is the one that drops only dead
// references.
void InGameMission::ClearNullItem() {
  mainTarget.clear();
  othertarget.clear();
}

std::string InGameMission::FailInfo(int index) const {
  // With three texts, 1 to 3 are valid, and 2 reads missionInfos[1]; 0 and 4 give an empty text.
  if (index < 1 || index > static_cast<int>(missionInfos.size())) return "";
  return "TASK" + std::to_string(index) + " " + missionInfos[static_cast<size_t>(index - 1)];
}

std::string InGameMission::SucceedInfo(int index) const { return FailInfo(index); }

void InGameMission::AddNpcHit() {
  // Hits count only while isInCanNotHitTrigger is set; AddHit follows the same rule.
  if (isInCanNotHitTrigger) ++npcHitTimes;
}

void InGameMission::AddHit() {
  if (isInCanNotHitTrigger) ++totalHitTimes;
}

float InGameMission::GetTwoTargetDistance(engine::Transform* target1, engine::Transform* target2) {
  point1 = target1->position();
  point2 = target2->position();
  // Height is ignored: (0, 5, 0) and (3, 0, 4) come out 5 apart. Both targets must be non-null.
  point1.y = 0;
  point2.y = 0;
  return engine::Vector3::Distance(point1, point2);
}

engine::Transform* InGameMission::GetNearestTarget(engine::Transform* self, bool isother) {
  auto& list = isother ? othertarget : mainTarget;
  // Prunes the stored list itself, since list is a reference, so the Get calls below return live
  // targets.
  std::erase_if(list, [](const engine::Ref<engine::Transform>& t) { return !t; });
  if (list.empty() || !self) return nullptr;
  engine::Transform* best = list.front().Get();
  for (size_t i = 1; i < list.size(); ++i) {
    engine::Transform* candidate = list[i].Get();
    if (GetTwoTargetDistance(self, best) > GetTwoTargetDistance(self, candidate)) best = candidate;
  }
  return best;
}
