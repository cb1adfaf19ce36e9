#pragma once
// The two projections the UI needs of a camera. Screen points are pixels from the bottom-left corner, z is the
// distance in front of the camera. The renderer's camera component implements this interface.
#include "engine/core/Vector3.h"

namespace engine {

class CameraProjection {
 public:
  virtual ~CameraProjection() = default;
  virtual Vector3 WorldToScreenPoint(const Vector3& world) const = 0;
  virtual Vector3 ScreenToWorldPoint(const Vector3& screen) const = 0;
};

}  // namespace engine
