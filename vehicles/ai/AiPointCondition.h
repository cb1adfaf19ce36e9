#pragma once
// How the autopilot drives to one point: speed, approach, braking, reversing and when the point counts as reached.
#include <string>

#include "engine/object/Object.h"
#include "engine/object/TypeInfo.h"

struct AiPointCondition {
  ENGINE_RECORD(AiPointCondition)
  static void Reflect(engine::TypeInfo& t);

  bool brakeEnable = true;
  bool backwardEnable = false;
  float backwardMinAngleOffset = 90;  // degrees off the nose beyond which a target is behind
  float maxMotorInput = 1;
  float brakeDistacne = 1;      // m
  float stopMaxSpeed = 1;       // m/s
  float actionMinSpeed = 1;     // m/s
  float speedDownDistacne = 1;  // m
  float stopMaxDistance = 1;    // m

  // For logs; the angle offset is not part of it.
  std::string ToString() const;
};
