#pragma once
// Easing functions: the classic Penner set plus linear, numbered as authored data stores them.
#include <cstdint>

#include "engine/object/Enum.h"

namespace engine {

class AnimationCurve;

enum class Ease : uint8_t {
  Unset = 0,  // the tween manager's default ease
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};
ENGINE_ENUM(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
            InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
            InOutBounce)

class Easing {
 public:
  static constexpr float kBackOvershoot = 1.70158f;
  static constexpr float kElasticPeriod = 0.3f;
  static constexpr Ease kDefaultEase = Ease::OutQuad;

  // The eased fraction for a time fraction t in 0..1: 0 at t = 0 and 1 at t = 1 exactly (back and elastic eases
  // leave 0..1 in between). Unset uses kDefaultEase; values outside the enumeration act as linear.
  static float Evaluate(Ease ease, float t);
  // A curve read over its own key range: t = 0 at the first key's time, 1 at the last one's.
  static float Evaluate(const AnimationCurve& curve, float t);
};

}  // namespace engine
