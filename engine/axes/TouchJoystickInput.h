#pragma once
// The touch-joystick layer: named axes ("TX", "TY") written by touch pads and joysticks on the screen and read by
// name. Separate from the virtual input-axis manager: a reader of this layer sees only what its pads wrote.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;

class TouchJoystickInput final : public RuntimeSystem {
 public:
  explicit TouchJoystickInput(Runtime&) {}

  // Facade on the current runtime; an axis nothing wrote reads 0.
  static float GetAxis(std::string_view name);
  static void SetAxis(std::string_view name, float value);
  static bool AxisExists(std::string_view name);

 private:
  static TouchJoystickInput* Current();
  std::unordered_map<std::string, float> axes_;
};

}  // namespace engine
