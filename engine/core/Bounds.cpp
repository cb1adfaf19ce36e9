/*
 * Narrows the stretch of the ray that lies inside the box one axis at a time, and reports a hit
 * only if some stretch at or ahead of the origin survives all three.
 */
#include "engine/core/Bounds.h"

#include <utility>

namespace engine {

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
  const Vector3 min = Min();
  const Vector3 max = Max();
  float nearest = 0.0f;
  float farthest = Mathf::Infinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = origin[axis];
    const float step = direction[axis];
    if (std::fabs(step) < 1e-12f) {
      // Parallel to this slab: it either always or never overlaps.
      if (start < min[axis] || start > max[axis]) {
        return false;
      }
      continue;
    }
    float enter = (min[axis] - start) / step;
    float leave = (max[axis] - start) / step;
    // A negative step reaches the max face first; the swap keeps enter as the earlier crossing.
    if (enter > leave) {
      std::swap(enter, leave);
    }
    nearest = Mathf::Max(nearest, enter);
    farthest = Mathf::Min(farthest, leave);
    if (nearest > farthest) {
      return false;
    }
  }
  distance = nearest;
  return true;
}

}  // namespace engine
