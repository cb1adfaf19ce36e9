#pragma once
// A task checker placed by level layouts: switches its object off once its condition holds.
#include "missions/tasks/TaskChecker.h"

class DoubleFlashDetect : public TaskChecker {
  ENGINE_TYPE(DoubleFlashDetect, TaskChecker)
 public:
  static void Reflect(engine::TypeInfo& t);
  float keepTime = 1;
  int missionId = 2;

  void GetExData() override;
  void Update() override;
};
