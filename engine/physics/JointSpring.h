#pragma once
// Spring settings of a joint or a wheel's suspension.
#include "engine/object/Object.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct JointSpring {
  ENGINE_RECORD(JointSpring)
  static void Reflect(TypeInfo& t) {
    t.Field("spring", &JointSpring::spring);
    t.Field("damper", &JointSpring::damper);
    t.Field("targetPosition", &JointSpring::targetPosition);
  }
  float spring = 0;
  float damper = 0;
  float targetPosition = 0;
};

}  // namespace engine
