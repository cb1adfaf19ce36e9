#pragma once
// Authoring tool: snaps the local position, rotation (Euler angles) and scale to multiples of their units.
#include "engine/core/Vector3.h"
#include "engine/object/Component.h"

class SnapTransformValue : public engine::Behaviour {
  ENGINE_TYPE(SnapTransformValue, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Vector3 localPositionSnapUnit{0.01f, 0.01f, 0.01f};
  engine::Vector3 localRotationSnapUnit{0.01f, 0.01f, 0.01f};
  engine::Vector3 localScaleSnapUnit{0.01f, 0.01f, 0.01f};
  void SnapValue();
  void SnapLocalPosition();
  void SnapLocalRotaiton();
  void SnapLocalScale();
  static engine::Vector3 snapVector3(engine::Vector3 value, engine::Vector3 unit);
  // The magnitude rounded to the nearest multiple of unit, an exact half toward zero, the sign kept; a unit of 0 or
  // less leaves the value.
  static float snapFloat(float value, float unit);
};
