#pragma once
// A task checker placed by level layouts: parking badly `maxTime` times fails task `missionId`.
#include "missions/tasks/TaskChecker.h"

class ParkFaildetect : public TaskChecker {
  ENGINE_TYPE(ParkFaildetect, TaskChecker)
 public:
  static void Reflect(engine::TypeInfo& t);
  int missionId = 2;
  int maxTime = 1;

  void GetExData() override;
  void Start() override;
  void Update() override;
};
