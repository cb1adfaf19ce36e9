/*
 * Aims the object at its target in Update and leaves the rotation alone without one.
 */
#include "vehicles/camera/LookAT.h"

#include "engine/object/GameObject.h"

void LookAT::Update() {
  if (engine::Transform* t = target.Get()) transform()->LookAt(t);
}
