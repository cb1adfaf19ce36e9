#pragma once
// The shared part of the axis widgets: the axis object is made once under `axisName` and registered with the
// virtual input-axis manager exactly while the widget is enabled.
#include <memory>
#include <string>

#include "engine/axes/VirtualAxis.h"
#include "engine/axes/VirtualAxisManager.h"

struct AxisRegistration {
  std::shared_ptr<engine::VirtualAxis> axis;
  void Enable(const std::string& name) {
    if (!axis) axis = std::make_shared<engine::VirtualAxis>(name);
    engine::VirtualAxisManager::RegisterVirtualAxis(axis);
  }
  void Disable() {
    if (axis) engine::VirtualAxisManager::UnRegisterVirtualAxis(axis.get());
  }
  void Write(float value) {
    if (axis) axis->Update(value);
  }
};
