/*
 * Reads and writes one component of a vector through a pointer that the Slot overloads pick from
 * the axis. The public methods share one failure rule: a null slot has already been logged, so a
 * read gives 0 and a write leaves the vector as it was.
 */
#include "vehicles/input/VectorAxis.h"

#include <string>

#include "engine/core/Log.h"

namespace {
void BadAxis(VectorAxis::Axis axis) {
  const int n = static_cast<int>(axis);
  std::string name = n == 0 ? "X" : n == 1 ? "Y" : n == 2 ? "Z" : std::to_string(n);
  engine::Log::Error("Error Axis :" + name);
}
}  // namespace

// The pointer leads into v itself, so it is valid only while v lives.
float* VectorAxis::Slot(engine::Vector3& v, Axis axis) {
  switch (axis) {
    case Axis::X: return &v.x;
    case Axis::Y: return &v.y;
    case Axis::Z: return &v.z;
  }
  BadAxis(axis);
  return nullptr;
}

float* VectorAxis::Slot(engine::Vector2& v, Axis axis) {
  switch (axis) {
    case Axis::X: return &v.x;
    case Axis::Y: return &v.y;
    default: break;
  }
  BadAxis(axis);
  return nullptr;
}

float VectorAxis::GetValue(const engine::Vector3& v, Axis axis) {
  // Slot needs a vector it may modify, so a const one is read through a local copy.
  engine::Vector3 copy = v;
  float* s = Slot(copy, axis);
  return s ? *s : 0.0f;
}

float VectorAxis::GetValue(const engine::Vector2& v, Axis axis) {
  engine::Vector2 copy = v;
  float* s = Slot(copy, axis);
  return s ? *s : 0.0f;
}

void VectorAxis::SetValue(engine::Vector3& v, Axis axis, float value) {
  if (float* s = Slot(v, axis)) *s = value;
}
void VectorAxis::SetValue(engine::Vector2& v, Axis axis, float value) {
  if (float* s = Slot(v, axis)) *s = value;
}
void VectorAxis::AdjustValue(engine::Vector3& v, Axis axis, float value) {
  if (float* s = Slot(v, axis)) *s += value;
}
void VectorAxis::AdjustValue(engine::Vector2& v, Axis axis, float value) {
  if (float* s = Slot(v, axis)) *s += value;
}
