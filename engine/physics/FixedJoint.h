#pragma once
// Holds two bodies in their relative pose of the moment the joint is made.
#include "engine/physics/Joint.h"

namespace engine {

class FixedJoint : public Joint {
  ENGINE_TYPE(FixedJoint, Joint)
 public:
  static void Reflect(TypeInfo&) {}
};

}  // namespace engine
