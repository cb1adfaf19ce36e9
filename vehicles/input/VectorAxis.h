#pragma once
// One component of a vector chosen by an axis: read, write, add. An axis the vector lacks is logged and ignored.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/object/Enum.h"

class VectorAxis {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  ENGINE_NESTED_ENUM(Axis, X, Y, Z)

  static float GetValue(const engine::Vector3& v, Axis axis);
  static float GetValue(const engine::Vector2& v, Axis axis);
  static void SetValue(engine::Vector3& v, Axis axis, float value);
  static void SetValue(engine::Vector2& v, Axis axis, float value);
  static void AdjustValue(engine::Vector3& v, Axis axis, float value);
  static void AdjustValue(engine::Vector2& v, Axis axis, float value);

 private:
  static float* Slot(engine::Vector3& v, Axis axis);
  static float* Slot(engine::Vector2& v, Axis axis);
};
