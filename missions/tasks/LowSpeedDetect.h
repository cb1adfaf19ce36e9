#pragma once
// A task checker placed by level layouts: switches its object off once its condition holds.
#include "missions/tasks/TaskChecker.h"

class LowSpeedDetect : public TaskChecker {
  ENGINE_TYPE(LowSpeedDetect, TaskChecker)
 public:
  static void Reflect(engine::TypeInfo& t);
  int missionId = 2;
  float lowSpeed = 5;
  float keepTime = 10;

  void GetExData() override;
  void Start() override;
  void Update() override;
};
