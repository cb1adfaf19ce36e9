#pragma once
// Tweens of a UI graphic's colour (images, raw images, texts). Target: the graphic.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace engine {

class GraphicTween {
 public:
  static TweenPtr ToColor(Graphic* graphic, Color end, float duration);
  // Alpha only; the other channels are left alone.
  static TweenPtr Fade(Graphic* graphic, float endAlpha, float duration);
};

}  // namespace engine
