#pragma once
// Static reads of the current runtime's input (like the usual engine's Input class). Without a runtime every read
// gives its rest value.
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class InputSystem;

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // By key name ("up", "space", "a"); an unknown name reads false.
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  static bool anyKey();
  static bool anyKeyDown();

  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);

  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();

  static int touchCount();
  static Touch GetTouch(int index);
  static std::vector<Touch> touches();

  static Vector3 acceleration();
  // The system back key (escape) went down this frame.
  static bool backKeyDown();

  // The current runtime's input system, or null without a runtime.
  static InputSystem* System();
};

}  // namespace engine
