#pragma once
// A hinge motor: reaches targetVelocity (degrees per second) with at most `force` (newton metres).
#include "engine/object/Object.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct JointMotor {
  ENGINE_RECORD(JointMotor)
  static void Reflect(TypeInfo& t) {
    t.Field("targetVelocity", &JointMotor::targetVelocity);
    t.Field("force", &JointMotor::force);
    t.Field("freeSpin", &JointMotor::freeSpin);
  }
  float targetVelocity = 0;
  float force = 0;
  bool freeSpin = false;
};

}  // namespace engine
