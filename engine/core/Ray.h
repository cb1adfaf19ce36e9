#pragma once
// A half-line: an origin and a direction kept normalised (a zero direction stays zero).
#include "engine/core/Vector3.h"

namespace engine {

struct Ray {
  Ray() = default;
  Ray(const Vector3& originValue, const Vector3& directionValue)
      : origin(originValue), direction(directionValue.Normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  Vector3 origin;
  Vector3 direction;
};

}  // namespace engine
