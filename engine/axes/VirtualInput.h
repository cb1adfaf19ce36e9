#pragma once
// The button-style virtual input: axes set by name to +1, -1 or 0 and buttons pressed and released by name, by
// on-screen controls. Reads fall back on the engine's own input: an axis reads the engine's axis of that name when
// it is not zero, else the value set here (0 when never set); a button is held when it is held here or on the
// keyboard, mouse or controller.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;

class VirtualInput final : public RuntimeSystem {
 public:
  explicit VirtualInput(Runtime& runtime) : runtime_(runtime) {}

  // Facade on the current runtime (reads 0 / false and does nothing without one).
  static void SetAxisPositive(std::string_view name);
  static void SetAxisNegative(std::string_view name);
  static void SetAxisZero(std::string_view name);
  static void SetAxis(std::string_view name, float value);  // clamped to -1..1
  static float GetAxis(std::string_view name);
  static bool AxisExists(std::string_view name);

  static void SetButtonDown(std::string_view name);
  static void SetButtonUp(std::string_view name);
  static bool GetButton(std::string_view name);
  // Pressed (released) during the current frame, here or on the devices.
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

 private:
  struct Button {
    bool held = false;
    long long downFrame = -1;
    long long upFrame = -1;
  };
  static VirtualInput* Current();
  long long Frame() const;

  Runtime& runtime_;
  std::unordered_map<std::string, float> axes_;
  std::unordered_map<std::string, Button> buttons_;
};

}  // namespace engine
