/*
 * Poses its own object from a wheel collider each frame, with `pos` and `rot` receiving the
 * collider's world pose.
 */
#include "vehicles/accessories/WheelFollow.h"

#include "engine/object/Transform.h"

void WheelFollow::Reflect(engine::TypeInfo& t) {
  t.Field("wheel", &WheelFollow::wheel);
  t.Field("onlyTrackSteer", &WheelFollow::onlyTrackSteer);
}

void WheelFollow::Update() {
  engine::WheelCollider* w = wheel.Get();
  if (!w) return;
  if (onlyTrackSteer) {
    // Set in local space, so the object keeps its place under its parent while x and z are forced
    // to zero.
    transform()->SetLocalEulerAngles({0, w->steerAngle(), 0});
    return;
  }
  w->GetWorldPose(pos, rot);
  transform()->SetPositionAndRotation(pos, rot);
}
