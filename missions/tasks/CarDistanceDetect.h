#pragma once
// A task checker placed by level layouts: switches its object off once its condition holds.
#include "missions/tasks/TaskChecker.h"

class CarDistanceDetect : public TaskChecker {
  ENGINE_TYPE(CarDistanceDetect, TaskChecker)
 public:
  static void Reflect(engine::TypeInfo& t);
  float distance = 100;
  int missionId = 2;

  void GetExData() override;
  void Update() override;
};
