#pragma once
// The ground under a point: a ray straight down through `detectOffset` above and below the point, trigger volumes
// ignored, keeping hits above, below or on both sides of the point's height.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"

class SetGroundPosition : public engine::Behaviour {
  ENGINE_TYPE(SetGroundPosition, engine::Behaviour)
 public:
  enum class GroundPositionType { Higher = 0, Lower = 1, Both = 2 };
  ENGINE_NESTED_ENUM(GroundPositionType, Higher, Lower, Both)
  static void Reflect(engine::TypeInfo&) {}

  // The highest kept hit point, or `sourcePosition` itself when nothing is kept. A mask of 0 or below means all
  // layers.
  static engine::Vector3 GetGroundPosition(const engine::Vector3& sourcePosition, float detectOffset, int layerMask,
                                           GroundPositionType targetPositionType);
};
