/*
 * Copies the target's pitch and zeroes local yaw and roll, so those come from the parent.
 */
#include "vehicles/camera/RotateFollow.h"

#include "engine/object/GameObject.h"

void RotateFollow::Update() {
  if (engine::Transform* t = target.Get()) transform()->SetLocalEulerAngles({t->eulerAngles().x, 0, 0});
}
