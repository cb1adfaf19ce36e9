#pragma once
// A curve of keyframes (time, value, in/out tangents), evaluated with cubic Hermite segments. Authored on components
// as easing shapes and value-over-time tables.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key; infinite: the segment before holds its value (a step)
  float outTangent = 0;  // slope leaving the key; infinite: the segment after holds this key's value

  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v, float in = 0, float out = 0)
      : time(t), value(v), inTangent(in), outTangent(out) {}
};

// What the curve answers before its first key and after its last one.
enum class CurveWrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd); flat outside.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Smooth S-curve between the two points (zero tangents).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // An empty curve answers 0; one key answers its value everywhere.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  // Keys are kept sorted by time; a key at the time of an existing one replaces it. Returns its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);  // out of range: nothing
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }

  CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
  CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

  friend bool operator==(const AnimationCurve& a, const AnimationCurve& b);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
