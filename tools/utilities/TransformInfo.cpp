/*
 * Copies world position and Euler angles out of a transform and back; scale isn't kept, and
 * neither pointer may be null.
 */
#include "tools/utilities/TransformInfo.h"

#include "engine/object/Transform.h"

void TransformInfo::SaveInfo(const engine::Transform* transform) {
  position = transform->position();
  rotation = transform->eulerAngles();
}

void TransformInfo::LoadInfo(engine::Transform* transform) const {
  transform->SetPosition(position);
  transform->SetEulerAngles(rotation);
}
