#pragma once
// Surface of a collider. Two touching surfaces use the average of their friction and bounciness.
#include "engine/object/Asset.h"

namespace engine {

class PhysicMaterial : public Asset {
 public:
  float dynamicFriction = 0.6f;
  float staticFriction = 0.6f;
  float bounciness = 0.0f;
};

}  // namespace engine
