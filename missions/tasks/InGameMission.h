#pragma once
// The level's task layer: the progress counter the HUDs show, the guide arrow's target lists, the task texts and the
// task counters the checkers compare (nothing writes those yet).
#include <memory>
#include <string>
#include <vector>

#include "core/data/LevelDataData.h"
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class InGameMission : public engine::Behaviour {
  ENGINE_TYPE(InGameMission, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool star1 = false, star2 = false, star3 = false;
  std::vector<std::string> missionInfos;
  std::vector<engine::Ref<engine::Transform>> mainTarget;
  std::vector<engine::Ref<engine::Transform>> othertarget;
  float nowCarspeed = 0, openLeftFlashTime = 0, openRightFlashTime = 0, doubleFlashKeepTime = 0, swperKeepTime = 0,
        firstCameraKeepTime = 0, maxSpeedKeepTime = 0;
  bool isInCanNotHitTrigger = false;
  int npcHitTimes = 0, totalHitTimes = 0;
  float totalRunDistance = 0, arrowCtrlKeeptime = 0, wheelCtrlKeepTime = 0, gravityCtrlKeepTime = 0;
  int parkFailTimes = 0;
  std::shared_ptr<LevelDataData> levelData;
  int completeMissionNumber = 0;
  engine::Vector3 point1, point2;

  void InitData(const std::shared_ptr<LevelDataData>& data);
  void ClearNullItem();
  // "TASK" + index + " " + task text index (from 1); an index without a text gives an empty text.
  std::string FailInfo(int index) const;
  std::string SucceedInfo(int index) const;
  void OpenStar(int) {}
  void CloseStar(int) {}
  void FreashStars() {}
  void AddNpcHit();
  void AddHit();

  // The nearest live target of the main (or side) list by horizontal distance; the earliest wins a tie.
  engine::Transform* GetNearestTarget(engine::Transform* self, bool isother);
  float GetTwoTargetDistance(engine::Transform* target1, engine::Transform* target2);
};
