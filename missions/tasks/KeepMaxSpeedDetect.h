#pragma once
// A task checker placed by level layouts: switches its object off once its condition holds.
#include "missions/tasks/TaskChecker.h"

class KeepMaxSpeedDetect : public TaskChecker {
  ENGINE_TYPE(KeepMaxSpeedDetect, TaskChecker)
 public:
  static void Reflect(engine::TypeInfo& t);
  float keepTime = 5;
  int missionId = 2;

  void GetExData() override;
  void Update() override;
};
