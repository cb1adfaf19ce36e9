#pragma once
// Where a wheel touches the ground.
#include "engine/core/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;

struct WheelHit {
  Vector3 point;
  Vector3 normal;
  Vector3 forwardDir;
  Vector3 sidewaysDir;
  float force = 0;  // suspension force, newtons
  float forwardSlip = 0;
  float sidewaysSlip = 0;
  Ref<Collider> collider;
};

}  // namespace engine
