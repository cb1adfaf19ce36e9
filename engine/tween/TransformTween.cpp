/*
 * Builds tweens that drive a transform's position, rotation or scale. The value shortcuts go
 * through ValueOf, which makes a TransformValueTween for one getter and setter pair; rotations and
 * shakes have tween classes of their own. Adopt then registers the tween and sets the transform as
 * its target, which has to happen before the tween first runs, because TransformValueTween reaches
 * the transform only through CheckedTarget().
 */
#include "engine/tween/TransformTween.h"

namespace engine {

namespace {

// A tween of one of its target transform's values. The manager has just checked that the target lives (see
// Tween::CheckedTarget), so the value is read and written through that pointer: no handle resolved a second time,
// no std::function, one virtual call a frame.
template <class T, auto Get, auto Set>
class TransformValueTween final : public Tween {
 public:
  TransformValueTween(T end, float duration) : end_(end) { SetDuration(duration); }

 protected:
  void Startup() override {
    // The cast holds because Adopt sets a Transform as the target; calling SetTarget with another
    // kind of object would break it.
    auto* t = static_cast<Transform*>(CheckedTarget());
    start_ = t ? Get(*t) : T{};
    // From 2 with a relative end of 3, end_ becomes 5. Startup runs once, so the offset is added
    // only once.
    if (IsRelative()) end_ = start_ + end_;
  }
  void Render(float localTime, int loopIndex, bool) override {
    auto* t = static_cast<Transform*>(CheckedTarget());
    if (!t) return;
    // The fraction may pass 1: from 0 to 2 with incremental loops, halfway through loop 1 under a
    // linear ease is f = 1.5, which sets 3.
    const float f = EasedFraction(localTime) + static_cast<float>(IncrementCount(loopIndex));
    Set(*t, start_ + (end_ - start_) * f);
  }

 private:
  T start_{};
  T end_{};
};

// Lambdas rather than function pointers, so each accessor is inlined into its tween.
constexpr auto kWorldPos = [](Transform& t) { return t.position(); };
constexpr auto kSetWorldPos = [](Transform& t, Vector3 v) { t.SetPosition(v); };
constexpr auto kLocalPos = [](Transform& t) { return t.localPosition(); };
constexpr auto kSetLocalPos = [](Transform& t, Vector3 v) { t.SetLocalPosition(v); };

template <int Axis>
constexpr auto kWorldAxis = [](Transform& t) { return t.position()[Axis]; };
template <int Axis>
constexpr auto kSetWorldAxis = [](Transform& t, float v) {
  // The position is read again on every call, so a MoveX and a MoveY on the same transform can run
  // together without undoing each other.
  Vector3 p = t.position();
  p[Axis] = v;
  t.SetPosition(p);
};
template <int Axis>
constexpr auto kLocalAxis = [](Transform& t) { return t.localPosition()[Axis]; };
template <int Axis>
constexpr auto kSetLocalAxis = [](Transform& t, float v) {
  Vector3 p = t.localPosition();
  p[Axis] = v;
  t.SetLocalPosition(p);
};

TweenPtr Adopt(std::shared_ptr<Tween> tween, Transform* t) {
  // Tweens built here rather than through Tween::To are registered here the way it does.
  Tween::RegisterBuilt(tween);
  // A null transform still marks the tween as having a target, so TargetDied() is true and
  // Complete or SeekNested stop before Startup.
  tween->SetTarget(t);
  return tween;
}

// Each accessor pair makes its own class, so the calls are resolved at compile time. T has to
// match what the pair reads and writes: Vector3 for a whole vector, float for one axis.
template <class T, auto Get, auto Set>
TweenPtr ValueOf(Transform* t, T end, float duration) {
  return Adopt(std::make_shared<TransformValueTween<T, Get, Set>>(end, duration), t);
}

constexpr auto kScale = [](Transform& t) { return t.localScale(); };
constexpr auto kSetScale = [](Transform& t, Vector3 v) { t.SetLocalScale(v); };

}  // namespace

TweenPtr TransformTween::Move(Transform* t, Vector3 end, float duration) {
  return ValueOf<Vector3, kWorldPos, kSetWorldPos>(t, end, duration);
}
TweenPtr TransformTween::MoveX(Transform* t, float end, float duration) {
  return ValueOf<float, kWorldAxis<0>, kSetWorldAxis<0>>(t, end, duration);
}
TweenPtr TransformTween::MoveY(Transform* t, float end, float duration) {
  return ValueOf<float, kWorldAxis<1>, kSetWorldAxis<1>>(t, end, duration);
}
TweenPtr TransformTween::MoveZ(Transform* t, float end, float duration) {
  return ValueOf<float, kWorldAxis<2>, kSetWorldAxis<2>>(t, end, duration);
}
TweenPtr TransformTween::LocalMove(Transform* t, Vector3 end, float duration) {
  return ValueOf<Vector3, kLocalPos, kSetLocalPos>(t, end, duration);
}
TweenPtr TransformTween::LocalMoveX(Transform* t, float end, float duration) {
  return ValueOf<float, kLocalAxis<0>, kSetLocalAxis<0>>(t, end, duration);
}
TweenPtr TransformTween::LocalMoveY(Transform* t, float end, float duration) {
  return ValueOf<float, kLocalAxis<1>, kSetLocalAxis<1>>(t, end, duration);
}
TweenPtr TransformTween::LocalMoveZ(Transform* t, float end, float duration) {
  return ValueOf<float, kLocalAxis<2>, kSetLocalAxis<2>>(t, end, duration);
}

TweenPtr TransformTween::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  // The false here, true in LocalRotate, is all that tells the two apart.
  return Adopt(std::make_shared<RotationTween>(t, false, endEuler, duration, mode), t);
}
TweenPtr TransformTween::LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  return Adopt(std::make_shared<RotationTween>(t, true, endEuler, duration, mode), t);
}

TweenPtr TransformTween::Scale(Transform* t, Vector3 end, float duration) {
  return ValueOf<Vector3, kScale, kSetScale>(t, end, duration);
}
TweenPtr TransformTween::Scale(Transform* t, float end, float duration) {
  // An absolute size, not a factor: from (1, 3, 1) an end of 2 finishes at (2, 2, 2), or at (3, 5,
  // 3) when made relative.
  return Scale(t, Vector3(end, end, end), duration);
}

TweenPtr TransformTween::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                       bool snapping) {
  return Adopt(
      std::make_shared<ShakeTween>(t, ShakeTween::Channel::Position, duration, strength, vibrato, randomness, snapping),
      t);
}
TweenPtr TransformTween::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                       bool snapping) {
  return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping);
}
TweenPtr TransformTween::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness) {
  // Snapping stays off: Render rounds positions only, so the flag would have no effect on a
  // rotation.
  return Adopt(
      std::make_shared<ShakeTween>(t, ShakeTween::Channel::Rotation, duration, strength, vibrato, randomness, false),
      t);
}
TweenPtr TransformTween::ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness) {
  return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness);
}

}  // namespace engine
