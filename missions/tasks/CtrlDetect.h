#pragma once
// A task checker placed by level layouts: switches its object off once its condition holds.
#include "missions/tasks/TaskChecker.h"

class CtrlDetect : public TaskChecker {
  ENGINE_TYPE(CtrlDetect, TaskChecker)
 public:
  static void Reflect(engine::TypeInfo& t);
  float keepTime = 5;
  int missionId = 2;
  bool arrowCtrl = false;
  bool wheelCtrl = true;
  bool gravityCtrl = false;

  void GetExData() override;
  void Update() override;
};
