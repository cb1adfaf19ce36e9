/*
 * Feeds one virtual axis from a button's pressed state. Press, release, multiplier changes and
 * each frame's update go through one write, which sets the multiplier first and then the value.
 * The axis is registered only between enable and disable.
 */
#include "engine/axes/AxisButton.h"

#include <cmath>

#include "engine/axes/VirtualAxis.h"
#include "engine/axes/VirtualAxisManager.h"

namespace engine {

void AxisButton::Reflect(TypeInfo& t) {
  t.Field("axisName", &AxisButton::axisName);
  t.Field("pressedValue", &AxisButton::pressedValue);
  t.Field("axisMultiplier", &AxisButton::axisMultiplier);
  t.Method("PointerDown", &AxisButton::PointerDown);
  t.Method("PointerUp", &AxisButton::PointerUp);
  t.Method("SetAxisMultiplier", &AxisButton::SetAxisMultiplier);
}

void AxisButton::OnEnable() {
  if (!axis_ || axis_->name() != axisName) axis_ = std::make_shared<VirtualAxis>(axisName);
  // The value is written before registering, so the axis holds a current value once readers can
  // find it.
  Write();
  VirtualAxisManager::RegisterVirtualAxis(axis_);
}

void AxisButton::OnDisable() {
  // Cleared here so that a button disabled while held does not come back pressed.
  pressed_ = false;
  Write();
  VirtualAxisManager::UnRegisterVirtualAxis(axis_.get());
}

// Written at once, so readers later in the same frame see the press.
void AxisButton::PointerDown() {
  pressed_ = true;
  Write();
}

void AxisButton::PointerUp() {
  pressed_ = false;
  Write();
}

void AxisButton::SetAxisMultiplier(float multiplier) {
  if (!std::isfinite(multiplier)) return;
  axisMultiplier = multiplier;
  Write();
}

void AxisButton::Write() {
  if (!axis_) return;
  axis_->SetAxisMultiplier(axisMultiplier);
  axis_->Update(pressed_ ? pressedValue : 0.0f);
}

void AxisButton::Update() { Write(); }

}  // namespace engine
