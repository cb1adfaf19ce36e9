#pragma once
// Authoring tool: measures how far the mesh's lowest vertex lies below the object and moves the object by that,
// through a TransformAdjust so the move can be undone there. Without a mesh it writes an error and changes nothing.
#include "engine/object/Component.h"

class PivotBottomOffset : public engine::Behaviour {
  ENGINE_TYPE(PivotBottomOffset, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  float offset = 0;
  float lowest = 0;
  void CaculateOffset();
  void MoveOffset() { MoveTargetOffset(offset); }
  void MoveLower() { MoveTargetOffset(lowest); }
  // Puts the lowest vertex at height 0 for an unscaled, unrotated object.
  void SetGroudPosition();
  void MoveTargetOffset(float targetOffset);
};
