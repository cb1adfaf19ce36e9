/*
 * Rounds a transform's local values to a grid, one axis at a time. Each public snap reads the
 * current value, passes it through snapVector3 and snapFloat, and writes it back, so the three can
 * run alone or together through SnapValue.
 */
#include "tools/editor/SnapTransformValue.h"

#include <cmath>

#include "engine/object/Transform.h"

void SnapTransformValue::Reflect(engine::TypeInfo& t) {
  t.Field("localPositionSnapUnit", &SnapTransformValue::localPositionSnapUnit)
      .Field("localRotationSnapUnit", &SnapTransformValue::localRotationSnapUnit)
      .Field("localScaleSnapUnit", &SnapTransformValue::localScaleSnapUnit);
  t.Method("SnapValue", &SnapTransformValue::SnapValue)
      .Method("SnapLocalPosition", &SnapTransformValue::SnapLocalPosition)
      .Method("SnapLocalRotaiton", &SnapTransformValue::SnapLocalRotaiton)
      .Method("SnapLocalScale", &SnapTransformValue::SnapLocalScale);
}

float SnapTransformValue::snapFloat(float value, float unit) {
  // Written as a negated test so that a NaN unit also returns the value unchanged, and so that the
  // division below has a positive divisor.
  if (!(unit > 0)) return value;
  const float steps = std::fabs(value) / unit;
  const float whole = std::floor(steps);
  // The strict comparison sends an exact half down: -1.25 with unit 0.5 gives 2.5 steps, whole 2,
  // and so -1.0 once the sign is restored.
  const float rounded = steps - whole > 0.5f ? whole + 1 : whole;
  return std::copysign(rounded * unit, value);
}

engine::Vector3 SnapTransformValue::snapVector3(engine::Vector3 v, engine::Vector3 unit) {
  return {snapFloat(v.x, unit.x), snapFloat(v.y, unit.y), snapFloat(v.z, unit.z)};
}

void SnapTransformValue::SnapValue() {
  SnapLocalPosition();
  SnapLocalRotaiton();
  SnapLocalScale();
}

void SnapTransformValue::SnapLocalPosition() {
  transform()->SetLocalPosition(snapVector3(transform()->localPosition(), localPositionSnapUnit));
}

void SnapTransformValue::SnapLocalRotaiton() {
  transform()->SetLocalEulerAngles(snapVector3(transform()->localEulerAngles(), localRotationSnapUnit));
}

void SnapTransformValue::SnapLocalScale() {
  transform()->SetLocalScale(snapVector3(transform()->localScale(), localScaleSnapUnit));
}
