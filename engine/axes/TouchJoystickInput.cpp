/*
 * Keeps the last finite value written under each name and serves it through static calls on the
 * current runtime. Entries are not removed, so an axis written once goes on existing, and its
 * writer has to write 0 to end a drag.
 */
#include "engine/axes/TouchJoystickInput.h"

#include <cmath>

#include "engine/runtime/Runtime.h"

namespace engine {

TouchJoystickInput* TouchJoystickInput::Current() {
  Runtime* r = Runtime::TryCurrent();
  return r ? &r->System<TouchJoystickInput>() : nullptr;
}

float TouchJoystickInput::GetAxis(std::string_view name) {
  TouchJoystickInput* t = Current();
  if (!t) return 0;
  auto it = t->axes_.find(std::string(name));
  return it == t->axes_.end() ? 0.0f : it->second;
}

void TouchJoystickInput::SetAxis(std::string_view name, float value) {
  TouchJoystickInput* t = Current();
  if (t && std::isfinite(value)) t->axes_[std::string(name)] = value;
}

bool TouchJoystickInput::AxisExists(std::string_view name) {
  TouchJoystickInput* t = Current();
  return t && t->axes_.count(std::string(name)) > 0;
}

}  // namespace engine
