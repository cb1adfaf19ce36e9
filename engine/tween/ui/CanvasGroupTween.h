#pragma once
// Tween of a canvas group's alpha. Target: the canvas group.
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class CanvasGroupTween {
 public:
  static TweenPtr Fade(CanvasGroup* group, float endAlpha, float duration);
};

}  // namespace engine
