/*
 * Orbits a pivot from touch axes and an idle auto rotation, both of which move the goal in angle.
 * Update then limits the goal with Clamp, eases nowAngle toward it and writes the local rotation.
 * ToggleCameraControl selects the two sources and disables the component when both are off.
 * ResetCamera returns to the angle saved in Start.
 */
#include "vehicles/camera/CameraTouchCtrl.h"

#include <cmath>

#include "core/hub/NotificationCenter.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/core/Mathf.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"

void CameraTouchCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("cameraTransform", &CameraTouchCtrl::cameraTransform);
  t.Field("touchRotation", &CameraTouchCtrl::touchRotation);
  t.Field("speed", &CameraTouchCtrl::speed);
  t.Field("angle", &CameraTouchCtrl::angle);
  t.Field("verticalLimit", &CameraTouchCtrl::verticalLimit);
  t.Field("horizontalAngleLimit", &CameraTouchCtrl::horizontalAngleLimit);
  t.Field("autoRotation", &CameraTouchCtrl::autoRotation);
  t.Field("autoRotationSpeed", &CameraTouchCtrl::autoRotationSpeed);
  t.Method("ResetCamera", &CameraTouchCtrl::ResetCamera);
}

namespace {
// Distance of two angles around the circle, 0..180.
float AroundCircle(float a, float b) {
  // The remainder comes first so that whole turns do not count: 350 and 5 differ by 345, which is
  // 15 around the circle.
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}
}  // namespace

void CameraTouchCtrl::Start() {
  oldAngle = nowAngle = angle;
  NotificationCenter::DefaultCenter()->AddObserver(this, "ResetCamera");
  const int width = engine::Screen::width();
  // A drag across the screen covers more pixels on a wider display, so speed shrinks with width:
  // 0.5 becomes 0.25 at 2560. The scaling happens here once, and a width of zero leaves speed
  // unchanged.
  if (width > 0) speed *= 1280.0f / static_cast<float>(width);
}

void CameraTouchCtrl::Clamp() {
  const float lo = verticalLimit.x, hi = verticalLimit.y;
  // A NaN or infinity would pass through the fold and the easing and stay in the angles for good.
  if (!std::isfinite(angle.x)) angle.x = lo;
  // Whole turns are folded off at once, so the fold ends for any value.
  if (AroundCircle(angle.x, lo) < AroundCircle(angle.x, hi) && angle.x > hi) {
    // Euler angles read from a transform can report a small upward tilt as nearly a full turn.
    // With limits 5 and 80, 350 is nearer to 5, so it folds to -10 and the final clamp gives 5
    // instead of 80.
    const float r = std::fmod(angle.x - hi, 360.0f);
    angle.x = r > 0 ? hi + r - 360 : hi;
  } else if (angle.x < lo) {
    const float r = std::fmod(lo - angle.x, 360.0f);
    angle.x = r > 0 ? lo - r + 360 : lo;
  }
  angle.x = engine::Mathf::Clamp(angle.x, lo, hi);
  if (horizontalAngleLimit.y - horizontalAngleLimit.x < 360) {
    // The sign changes only while the rotation is still heading outward, so it cannot flip back on
    // the next frame.
    if ((autoRotationSpeed < 0 && angle.y < horizontalAngleLimit.x) ||
        (autoRotationSpeed > 0 && angle.y > horizontalAngleLimit.y))
      autoRotationSpeed = -autoRotationSpeed;
    angle.y = engine::Mathf::Clamp(angle.y, horizontalAngleLimit.x, horizontalAngleLimit.y);
  }
}

void CameraTouchCtrl::Update() {
  const float dt = engine::Time::deltaTime();
  if (touchRotation) {
    xInput = engine::VirtualAxisManager::GetAxis("TX");
    angle.y += xInput * speed * dt;
    angle.x -= engine::VirtualAxisManager::GetAxis("TY") * speed * dt;
  } else {
    // A value left from the last drag would otherwise hold back the auto rotation below.
    xInput = 0;
  }
  // Only horizontal input above 0.1 pauses the auto rotation; a purely vertical drag lets it go
  // on.
  if (std::fabs(xInput) <= 0.1f && autoRotation) angle.y += autoRotationSpeed * dt;
  Clamp();
  nowAngle = engine::Vector3::Lerp(nowAngle, angle, 5 * dt);
  transform()->SetLocalEulerAngles(nowAngle);
}

// Goal and shown angle are set together, so the next Update shows the saved pose without a glide.
void CameraTouchCtrl::ResetCamera() { angle = nowAngle = oldAngle; }

void CameraTouchCtrl::ToggleCameraControl(bool _touchRotation, bool _autoRotation) {
  if (_touchRotation || _autoRotation) {
    // Control resumes from the pivot's present local pose, moved only as far as the limits demand.
    angle = transform()->localEulerAngles();
    Clamp();
    nowAngle = angle;
    transform()->SetLocalEulerAngles(angle);
  }
  touchRotation = _touchRotation;
  autoRotation = _autoRotation;
  SetEnabled(_touchRotation || _autoRotation);
}
