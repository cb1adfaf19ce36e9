#pragma once
// A task checker placed by level layouts: switches its object off once its condition holds.
#include "missions/tasks/TaskChecker.h"

class FlashLightDetect : public TaskChecker {
  ENGINE_TYPE(FlashLightDetect, TaskChecker)
 public:
  static void Reflect(engine::TypeInfo& t);
  float leftKeepTime = 1;
  float rightKeepTime = 1;
  int missionId = 2;

  void GetExData() override;
  void Update() override;
};
