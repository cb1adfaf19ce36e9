#pragma once
// Angle limits of a hinge, in degrees.
#include "engine/object/Object.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct JointLimits {
  ENGINE_RECORD(JointLimits)
  static void Reflect(TypeInfo& t) {
    t.Field("min", &JointLimits::min);
    t.Field("max", &JointLimits::max);
    t.Field("bounciness", &JointLimits::bounciness);
  }
  float min = 0;
  float max = 0;
  float bounciness = 0;
};

}  // namespace engine
