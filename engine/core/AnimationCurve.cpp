/*
 * Keeps keyframes sorted by time, one per time, and interpolates between neighbours with cubic
 * Hermite segments. SetKeys and AddKey both uphold that order, which the binary searches in AddKey
 * and Evaluate depend on, and both refuse keys whose time is NaN. Evaluate first brings a time
 * outside the keys back inside by the wrap mode, then finds its segment and blends values and
 * tangents.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Exact comparison, except that NaN matches NaN, so a curve holding one still equals its copy.
bool SameKey(const Keyframe& a, const Keyframe& b) {
  auto same = [](float x, float y) { return x == y || (std::isnan(x) && std::isnan(y)); };
  return same(a.time, b.time) && same(a.value, b.value) && same(a.inTangent, b.inTangent) &&
         same(a.outTangent, b.outTangent);
}

// Maps a time outside [start, end] back inside by the wrap mode.
float Wrap(float t, float start, float end, CurveWrapMode mode) {
  const float span = end - start;
  if (mode == CurveWrapMode::Clamp || span <= 0) return std::clamp(t, start, end);
  float offset = std::fmod(t - start, span);
  // fmod keeps the sign of its first argument, so a time before start gives a negative offset that
  // has to be shifted into the span.
  if (offset < 0) offset += span;
  if (mode == CurveWrapMode::Loop) return start + offset;
  // Ping-pong: every second pass runs backwards.
  const float passes = std::floor((t - start) / span);
  // With keys at 0 and 2, time 2.5 has offset 0.5 in pass 1 and maps to 1.5. Time -0.5 has offset
  // 1.5 in pass -1, which fabs makes count as odd, and maps to 0.5.
  const bool backwards = std::fmod(std::fabs(passes), 2.0f) == 1.0f;
  return backwards ? end - offset : start + offset;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Keys with a time that is not a number cannot be ordered; they are left out rather than poisoning the search.
  keys.erase(std::remove_if(keys.begin(), keys.end(), [](const Keyframe& k) { return std::isnan(k.time); }),
             keys.end());
  // Stability keeps keys of equal time in their given order, so the loop below lets the last one
  // win.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_.clear();
  for (const Keyframe& k : keys) {
    if (!keys_.empty() && keys_.back().time == k.time)
      keys_.back() = k;
    else
      keys_.push_back(k);
  }
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (std::isnan(key.time)) return -1;
  auto it =
      std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1 || std::isnan(time)) return keys_.front().value;
  const float start = keys_.front().time;
  const float end = keys_.back().time;
  if (time < start)
    time = Wrap(time, start, end, preWrapMode);
  else if (time > end)
    time = Wrap(time, start, end, postWrapMode);
  if (time <= start) return keys_.front().value;
  if (time >= end) return keys_.back().value;

  // A time strictly between the first and last keys has a key on each side, which is what makes it
  // - 1 and it usable below.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  const float dt = b.time - a.time;
  // Steps are answered before the polynomial, where an infinite tangent would give an infinite or
  // NaN result.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float s = (time - a.time) / dt;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // Tangents are slopes per unit of time, so dt rescales them to s, which runs 0..1 over the
  // segment. From (0, 0) to (2, 10) with flat tangents, time 1 gives s = 0.5, both value weights
  // 0.5, and the result 5.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

bool operator==(const AnimationCurve& a, const AnimationCurve& b) {
  if (a.preWrapMode != b.preWrapMode || a.postWrapMode != b.postWrapMode) return false;
  if (a.keys_.size() != b.keys_.size()) return false;
  for (size_t i = 0; i < a.keys_.size(); ++i)
    if (!SameKey(a.keys_[i], b.keys_[i])) return false;
  return true;
}

}  // namespace engine
