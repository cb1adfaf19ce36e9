#pragma once
// One finger on the screen, in screen pixels (origin bottom left, like every screen position of the engine).
#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the last frame
  float deltaTime = 0;    // since the last change of position
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace engine
