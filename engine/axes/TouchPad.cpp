/*
 * Follows one finger or the mouse from a press inside the area until its release, and writes each
 * frame's movement to two axes. Update first advances the drag it owns, then looks for a new one
 * if it has none, and writes the result last, so a frame without a drag writes 0.
 */
#include "engine/axes/TouchPad.h"

#include "engine/axes/TouchJoystickInput.h"
#include "engine/axes/VirtualAxis.h"
#include "engine/axes/VirtualAxisManager.h"
#include "engine/input/Input.h"
#include "engine/runtime/Screen.h"

namespace engine {

void TouchPad::Reflect(TypeInfo& t) {
  t.Field("axisNameX", &TouchPad::axisNameX);
  t.Field("axisNameY", &TouchPad::axisNameY);
  t.Field("area", &TouchPad::area);
  t.Field("sensitivity", &TouchPad::sensitivity);
}

void TouchPad::OnEnable() {
  // Made once; a rename between enables takes effect on the next enable.
  if (!axisX_ || axisX_->name() != axisNameX) axisX_ = std::make_shared<VirtualAxis>(axisNameX);
  if (!axisY_ || axisY_->name() != axisNameY) axisY_ = std::make_shared<VirtualAxis>(axisNameY);
  VirtualAxisManager::RegisterVirtualAxis(axisX_);
  VirtualAxisManager::RegisterVirtualAxis(axisY_);
}

void TouchPad::OnDisable() {
  finger_ = kNone;
  // The touch-joystick layer has no unregistering, so without this zero it would keep returning
  // the last drag.
  Write(Vector2::Zero());
  VirtualAxisManager::UnRegisterVirtualAxis(axisX_.get());
  VirtualAxisManager::UnRegisterVirtualAxis(axisY_.get());
}

bool TouchPad::InArea(Vector2 p) const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // A screen without size contains no point, which also avoids dividing by 0. On a 1920 x 1080
  // screen, (480, 540) becomes (0.25, 0.5).
  if (w <= 0 || h <= 0) return false;
  return area.Contains(Vector2(p.x / w, p.y / h));
}

void TouchPad::Write(Vector2 value) {
  if (axisX_) axisX_->Update(value.x);
  if (axisY_) axisY_->Update(value.y);
  TouchJoystickInput::SetAxis(axisNameX, value.x);
  TouchJoystickInput::SetAxis(axisNameY, value.y);
}

void TouchPad::Update() {
  Vector2 delta;
  if (finger_ >= 0) {
    bool found = false;
    for (const Touch& t : Input::touches()) {
      if (t.fingerId != finger_) continue;
      found = true;
      delta = t.deltaPosition;
      // The drag ends only after its delta is taken, so the movement of the last frame still
      // counts.
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) finger_ = kNone;
    }
    if (!found) finger_ = kNone;
  } else if (finger_ == kMouse) {
    const Vector2 now(Input::mousePosition());
    delta = now - lastMouse_;
    lastMouse_ = now;
    if (!Input::GetMouseButton(0)) finger_ = kNone;
  }
  if (finger_ == kNone) {
    for (const Touch& t : Input::touches())
      if (t.phase == TouchPhase::Began && InArea(t.position)) {
        finger_ = t.fingerId;
        break;
      }
    // Touches are tried first, and the mouse can start a drag only in a frame with no touches.
    if (finger_ == kNone && Input::touchCount() == 0 && Input::GetMouseButtonDown(0) &&
        InArea(Vector2(Input::mousePosition()))) {
      finger_ = kMouse;
      // The start point makes the first movement 0. Pressed at x = 100 and moved to 130 by the
      // next frame, a sensitivity of 0.5 gives 15.
      lastMouse_ = Vector2(Input::mousePosition());
    }
  }
  Write(delta * sensitivity);
}

}  // namespace engine
