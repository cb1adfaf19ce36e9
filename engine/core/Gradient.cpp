/*
 * Evaluates a gradient by looking up colour and alpha in two separate key lists and joining the
 * results. Both lookups share EvaluateKeys, which relies on keys being in ascending time order.
 * SetKeys establishes that order, and the constructors go through it. The mode is a public member
 * read at each evaluation, so changing it needs no new keys.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// The value of sorted keys at t: held before the first and after the last; blended or taken from the next key.
template <class Key, class V, class Get, class Lerp>
V EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, V none, Get get, Lerp lerp) {
  if (keys.empty()) return none;
  if (t <= keys.front().time) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  for (size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key at or after t. With two keys at 0.5, t = 0.5 gives the first one,
    // while a slightly larger t blends onwards from the second, which makes a hard step.
    if (t > keys[i].time) continue;
    if (mode == GradientMode::Fixed) return get(keys[i]);
    const float span = keys[i].time - keys[i - 1].time;
    // Keys at 0.2 and 0.6 with t = 0.3 give 0.1 / 0.4 = 0.25.
    const float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
    return lerp(get(keys[i - 1]), get(keys[i]), f);
  }
  // A NaN t with a single key ends here: both edge tests are false and the loop has no pair to
  // visit.
  return get(keys.back());
}

}  // namespace

Gradient::Gradient() : Gradient({{Color::White(), 0}, {Color::White(), 1}}, {{1, 0}, {1, 1}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode m)
    : mode(m) {
  SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  const float t = std::clamp(time, 0.0f, 1.0f);
  Color c = EvaluateKeys(
      colorKeys_, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
      [](const Color& a, const Color& b, float f) {
        // The alpha of 1 is a placeholder, as Evaluate overwrites it from the alpha keys.
        return Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1};
      });
  c.a = EvaluateKeys(
      alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float a, float b, float f) { return a + (b - a) * f; });
  return c;
}

bool operator==(const Gradient& a, const Gradient& b) {
  // Equal sizes must be settled first, because the loops below index both lists with one counter.
  if (a.mode != b.mode || a.colorKeys_.size() != b.colorKeys_.size() || a.alphaKeys_.size() != b.alphaKeys_.size())
    return false;
  for (size_t i = 0; i < a.colorKeys_.size(); ++i) {
    const auto &x = a.colorKeys_[i], &y = b.colorKeys_[i];
    if (x.time != y.time || !(x.color == y.color)) return false;
  }
  for (size_t i = 0; i < a.alphaKeys_.size(); ++i)
    if (a.alphaKeys_[i].time != b.alphaKeys_[i].time || a.alphaKeys_[i].alpha != b.alphaKeys_[i].alpha) return false;
  return true;
}

}  // namespace engine
