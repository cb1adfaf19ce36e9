/*
 * Turns an object about one chosen axis by moving a goal angle and letting the shown angle trail
 * it. Each frame Update advances the goal, Clamp holds it and may reverse the speed, and the eased
 * result goes to the local rotation. The starting angle is kept in oldAngle for ResetCamera.
 */
#include "vehicles/camera/AutoRotation.h"

#include <cmath>

#include "core/hub/NotificationCenter.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void AutoRotation::Reflect(engine::TypeInfo& t) {
  t.Field("axis", &AutoRotation::axis);
  t.Field("angle", &AutoRotation::angle);
  t.Field("limit", &AutoRotation::limit);
  t.Field("autoRotationSpeed", &AutoRotation::autoRotationSpeed);
  t.Field("resetRotationWithoutTween", &AutoRotation::resetRotationWithoutTween);
  t.Method("ResetCamera", &AutoRotation::ResetCamera);
}

void AutoRotation::Start() {
  oldAngle = nowAngle = angle;
  NotificationCenter::DefaultCenter()->AddObserver(this, "ResetCamera");
}

void AutoRotation::Clamp() {
  // A range of a full turn or more has no ends to bounce from, so the angle runs on freely.
  if (limit.y - limit.x >= 360) return;
  const float v = VectorAxis::GetValue(angle, axis);
  // Direction is tested together with side, so an angle already heading back is not reversed
  // again. With limits 0 to 90 and speed 3, a value of 90.05 gives speed -3 and angle 90.
  if ((autoRotationSpeed < 0 && v < limit.x) || (autoRotationSpeed > 0 && v > limit.y))
    autoRotationSpeed = -autoRotationSpeed;
  VectorAxis::SetValue(angle, axis, engine::Mathf::Clamp(v, limit.x, limit.y));
}

void AutoRotation::Update() {
  const float dt = engine::Time::deltaTime();
  VectorAxis::AdjustValue(angle, axis, autoRotationSpeed * dt);
  Clamp();
  nowAngle = engine::Vector3::Lerp(nowAngle, angle, 5 * dt);
  transform()->SetLocalEulerAngles(nowAngle);
}

void AutoRotation::ResetCamera() {
  angle = oldAngle;
  // Whole turns are dropped from the shown yaw, so an eased return covers less than one turn per
  // 360 gathered: 725 becomes 5.
  nowAngle.y = std::fmod(nowAngle.y, 360.0f);
  if (resetRotationWithoutTween) nowAngle = oldAngle;
}

void AutoRotation::ToggleCameraControl(bool flag) {
  if (flag) {
    // Both angles start from the pose the object has now, so switching control on does not swing
    // it back to an old goal.
    angle = transform()->eulerAngles();
    Clamp();
    nowAngle = angle;
  }
  SetEnabled(flag);
}
