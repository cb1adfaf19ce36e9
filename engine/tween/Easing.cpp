/*
 * Turns a time fraction into an eased one, by a formula or by sampling an authored curve, and
 * keeps no state. The formula version settles both ends first, so its formulas see only t strictly
 * between 0 and 1 and the end values are exact even where a formula merely comes close. The in-out
 * eases play the in shape at half height up to t = 0.5 and the out shape after it.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/AnimationCurve.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that neighbours
// meet at 1. At t = 1/2.75 the first gives 7.5625 / 2.75² = 1 and the second 0.25 + 0.75 = 1; the
// second then dips to 0.75 at t = 1.5/2.75.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t) {
  const float p = Easing::kElasticPeriod;
  // A quarter period of phase puts the sine at -1 when the shifted t is 0, so the negated product
  // ends on 1.
  const float s = p / 4;
  t -= 1;
  return -(std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

// The same wave dying out around 1: at t = 0 the sine is -1 and the result 0. Near t = 1 a ripple
// below 0.001 remains, which Evaluate replaces with an exact 1.
float OutElastic(float t) {
  const float p = Easing::kElasticPeriod;
  const float s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  const float s = kBackOvershoot;
  // Unset is swapped here, before the switch, or it would fall through to linear.
  switch (ease == Ease::Unset ? kDefaultEase : ease) {
    case Ease::InSine: return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine: return std::sin(t * kHalfPi);
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    // Both halves give 0.5 at the middle: 2 * 0.25, and -0.5 + 2 - 1.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      const float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      const float u = 2 * t - 2;
      return 0.5f * u * u * u + 1;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      const float u = t - 1;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      const float u = t - 1;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      const float u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::InOutQuint: {
      if (t < 0.5f) return 16 * t * t * t * t * t;
      const float u = 2 * t - 2;
      return 0.5f * u * u * u * u * u + 1;
    }
    // Just above t = 0 this is 2^-10, about 0.001, a tiny step up from the exact 0 returned there.
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: {
      const float u = t - 1;
      return std::sqrt(1 - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) return 0.5f * (1 - std::sqrt(1 - 4 * t * t));
      const float u = 2 * t - 2;
      return 0.5f * (std::sqrt(1 - u * u) + 1);
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return t < 0.5f ? 0.5f * InElastic(2 * t) : 0.5f * OutElastic(2 * t - 1) + 0.5f;
    // Negative while t is below s / (s + 1), about 0.63, with a dip of about 0.1.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the overshoot is enlarged to keep the dip at about
      // 0.1, as in InBack.
      const float s2 = s * 1.525f;
      if (t < 0.5f) {
        const float u = 2 * t;
        return 0.5f * u * u * ((s2 + 1) * u - s2);
      }
      const float u = 2 * t - 2;
      return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
    }
    // The out bounce turned round in both time and value.
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
    default: return t;
  }
}

// With keys from time 2 to 6, t = 0.25 reads the curve at time 3. Unlike the formula version, t is
// not clamped, and the result is whatever the curve holds, even at the ends. A curve without keys
// gives 0.
float Easing::Evaluate(const AnimationCurve& curve, float t) {
  if (curve.length() == 0) return 0;
  const float start = curve.keys().front().time;
  const float end = curve.keys().back().time;
  if (std::isnan(t)) t = 0;
  return curve.Evaluate(start + (end - start) * t);
}

}  // namespace engine
