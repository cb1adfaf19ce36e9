#pragma once
// One limit of a character joint, in degrees.
#include "engine/object/Object.h"
#include "engine/object/TypeInfo.h"

namespace engine {

struct SoftJointLimit {
  ENGINE_RECORD(SoftJointLimit)
  static void Reflect(TypeInfo& t) {
    t.Field("limit", &SoftJointLimit::limit);
    t.Field("bounciness", &SoftJointLimit::bounciness);
    t.Field("contactDistance", &SoftJointLimit::contactDistance);
  }
  float limit = 0;
  float bounciness = 0;
  float contactDistance = 0;
};

}  // namespace engine
