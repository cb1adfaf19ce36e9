#pragma once
// A saved world pose (position and Euler angles) that can be put back on a transform.
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

struct TransformInfo {
  engine::Vector3 position;
  engine::Vector3 rotation;

  void SaveInfo(const engine::Transform* transform);
  void LoadInfo(engine::Transform* transform) const;
};
