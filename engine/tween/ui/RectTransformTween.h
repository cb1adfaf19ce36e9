#pragma once
// Tweens of a UI rectangle's anchored position and size. Target: the rect transform. Values are not snapped to
// whole units.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransformTween {
 public:
  static TweenPtr AnchorPos(RectTransform* rect, Vector2 end, float duration);
  static TweenPtr AnchorPos3D(RectTransform* rect, Vector3 end, float duration);
  static TweenPtr SizeDelta(RectTransform* rect, Vector2 end, float duration);
};

}  // namespace engine
