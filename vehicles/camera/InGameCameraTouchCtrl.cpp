/*
 * Steers a separate pivot from two named joystick axes plus a slow constant turn. Update moves the
 * goal angle, eases nowAngle toward it and writes world angles to rotaCamera. The angle saved in
 * Start is what ResetCamera returns to.
 */
#include "vehicles/camera/InGameCameraTouchCtrl.h"

#include "core/hub/NotificationCenter.h"
#include "engine/axes/TouchJoystickInput.h"
#include "engine/core/Mathf.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"

void InGameCameraTouchCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("rotaCamera", &InGameCameraTouchCtrl::rotaCamera);
  t.Field("speed", &InGameCameraTouchCtrl::speed);
  t.Field("angle", &InGameCameraTouchCtrl::angle);
  t.Field("nowAngle", &InGameCameraTouchCtrl::nowAngle);
  t.Field("axisName_X", &InGameCameraTouchCtrl::axisName_X);
  t.Field("axisName_Y", &InGameCameraTouchCtrl::axisName_Y);
  t.Field("useRota", &InGameCameraTouchCtrl::useRota);
  t.Method("ResetCamera", &InGameCameraTouchCtrl::ResetCamera);
}

void InGameCameraTouchCtrl::Start() {
  oldAngle = angle;
  NotificationCenter::DefaultCenter()->AddObserver(this, "ResetCamera");
  const int width = engine::Screen::width();
  // Wider screens get a lower speed, so a swipe over the same share of the width turns about as
  // far.
  if (width > 0) speed *= 1280.0f / static_cast<float>(width);
}

void InGameCameraTouchCtrl::Update() {
  const float dt = engine::Time::deltaTime();
  angle.y += engine::TouchJoystickInput::GetAxis(axisName_X) * speed * dt;
  // This turn of 3 degrees per second also runs during a drag and adds to it.
  if (useRota) angle.y -= 3 * dt;
  // Pitch stays above the horizontal and short of straight down, where yaw and roll would merge:
  // 89.5 is held at 89.
  angle.x = engine::Mathf::Clamp(angle.x - engine::TouchJoystickInput::GetAxis(axisName_Y) * speed * dt, 2.0f, 89.0f);
  // At 60 frames per second each frame closes about 8 percent of the remaining gap.
  nowAngle = engine::Vector3::Lerp(nowAngle, angle, 5 * dt);
  if (engine::Transform* r = rotaCamera.Get()) r->SetEulerAngles(nowAngle);
}
