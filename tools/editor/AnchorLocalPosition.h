#pragma once
// Authoring tool: moves its object to a local position while its direct children stay where they are in the world.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"

class AnchorLocalPosition : public engine::Behaviour {
  ENGINE_TYPE(AnchorLocalPosition, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Vector3 anchorValue{1, 1, 1};
  engine::Vector3 targetPosition{};
  // Authoring set-up: the target is the current local position.
  void Reset();
  void SetToAnchorPositionWithoutChangeChildren();
  void SetToTargetPositionWithoutChangeChildren();
};
