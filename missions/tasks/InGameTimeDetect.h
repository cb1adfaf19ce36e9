#pragma once
// A task checker placed by level layouts: switches its object off once its condition holds.
#include "missions/tasks/TaskChecker.h"

class InGameTimeDetect : public TaskChecker {
  ENGINE_TYPE(InGameTimeDetect, TaskChecker)
 public:
  static void Reflect(engine::TypeInfo& t);
  int missionId = 2;
  int maxTime = 1;

  void GetExData() override;
  void Start() override;
  void Update() override;
};
