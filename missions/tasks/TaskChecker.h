#pragma once
// The shared part of the task checkers: the level's task layer, switching off, and the first level's tutorial tip.
#include "core/layout/EasyPrefabExData.h"

class InGameMission;

class TaskChecker : public EasyPrefabExData {
  ENGINE_TYPE(TaskChecker, EasyPrefabExData)
 public:
  static void Reflect(engine::TypeInfo&) {}

 protected:
  static InGameMission* Mission();
  // The checker no longer runs once its object is off.
  void Off();
  // On the player's first level, the tip node "(Level1Tip3)" starts when it has not been used.
  static void TutorialHook();
};
