#pragma once
// A task checker placed by level layouts: two seconds in, reads the player's car against what the task asks for.
#include <string>

#include "missions/tasks/TaskChecker.h"

class CarNeedDetect : public TaskChecker {
  ENGINE_TYPE(CarNeedDetect, TaskChecker)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool needCar = false;
  std::string CarName;
  bool needPaint = false;
  int paintId = 1;
  bool needWheel = false;
  int wheelId = 1;
  bool needFullLevel = false;
  int missionId = 2;

  void GetExData() override;
  void Start() override { Invoke("Detect", 2); }
  // The results are not used yet.
  void Detect();
};
