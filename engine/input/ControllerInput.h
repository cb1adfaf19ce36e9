#pragma once
// Game-controller axes and buttons as the input system sees them (an SDL game controller maps onto these).
namespace engine {

// Sticks read -1..1 with up and right positive; triggers read 0..1.
enum class ControllerAxis : int { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

enum class ControllerButton : int {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DPadUp,
  DPadDown,
  DPadLeft,
  DPadRight,
  Count
};

}  // namespace engine
