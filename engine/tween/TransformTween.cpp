#include "engine/tween/TransformTween.h"

namespace engine {

namespace {

// The getters and setters hold a handle, not the pointer: the manager drops the tween once the target is gone,
// and the handle keeps a stray call harmless as well.
template <class Get, class Set>
TweenPtr VectorTween(Transform* t, Vector3 end, float duration, Get get, Set set) {
  Ref<Transform> ref(t);
  return Tween::To<Vector3>(
      t,
      [ref, get]() {
        Transform* x = ref.Get();
        return x ? get(*x) : Vector3::Zero();
      },
      [ref, set](Vector3 v) {
        if (Transform* x = ref.Get()) set(*x, v);
      },
      end, duration);
}

template <class Get, class Set>
TweenPtr AxisTween(Transform* t, float end, float duration, Get get, Set set) {
  Ref<Transform> ref(t);
  return Tween::To<float>(
      t,
      [ref, get]() {
        Transform* x = ref.Get();
        return x ? get(*x) : 0.0f;
      },
      [ref, set](float v) {
        if (Transform* x = ref.Get()) set(*x, v);
      },
      end, duration);
}

// Lambdas rather than function pointers, so each accessor is inlined into its tween's setter.
constexpr auto kWorldPos = [](Transform& t) { return t.position(); };
constexpr auto kSetWorldPos = [](Transform& t, Vector3 v) { t.SetPosition(v); };
constexpr auto kLocalPos = [](Transform& t) { return t.localPosition(); };
constexpr auto kSetLocalPos = [](Transform& t, Vector3 v) { t.SetLocalPosition(v); };

template <int Axis>
constexpr auto kWorldAxis = [](Transform& t) { return t.position()[Axis]; };
template <int Axis>
constexpr auto kSetWorldAxis = [](Transform& t, float v) {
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
  // RotationTween and ShakeTween are built directly, so they are registered here like Tween::To does.
  Tween::RegisterBuilt(tween);
  tween->SetTarget(t);
  return tween;
}

}  // namespace

TweenPtr TransformTween::Move(Transform* t, Vector3 end, float duration) {
  return VectorTween(t, end, duration, kWorldPos, kSetWorldPos);
}
TweenPtr TransformTween::MoveX(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, kWorldAxis<0>, kSetWorldAxis<0>);
}
TweenPtr TransformTween::MoveY(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, kWorldAxis<1>, kSetWorldAxis<1>);
}
TweenPtr TransformTween::MoveZ(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, kWorldAxis<2>, kSetWorldAxis<2>);
}
TweenPtr TransformTween::LocalMove(Transform* t, Vector3 end, float duration) {
  return VectorTween(t, end, duration, kLocalPos, kSetLocalPos);
}
TweenPtr TransformTween::LocalMoveX(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, kLocalAxis<0>, kSetLocalAxis<0>);
}
TweenPtr TransformTween::LocalMoveY(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, kLocalAxis<1>, kSetLocalAxis<1>);
}
TweenPtr TransformTween::LocalMoveZ(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, kLocalAxis<2>, kSetLocalAxis<2>);
}

TweenPtr TransformTween::Rotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  return Adopt(std::make_shared<RotationTween>(t, false, endEuler, duration, mode), t);
}
TweenPtr TransformTween::LocalRotate(Transform* t, Vector3 endEuler, float duration, RotateMode mode) {
  return Adopt(std::make_shared<RotationTween>(t, true, endEuler, duration, mode), t);
}

TweenPtr TransformTween::Scale(Transform* t, Vector3 end, float duration) {
  return VectorTween(
      t, end, duration, [](Transform& x) { return x.localScale(); },
      [](Transform& x, Vector3 v) { x.SetLocalScale(v); });
}
TweenPtr TransformTween::Scale(Transform* t, float end, float duration) {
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
  return Adopt(
      std::make_shared<ShakeTween>(t, ShakeTween::Channel::Rotation, duration, strength, vibrato, randomness, false),
      t);
}
TweenPtr TransformTween::ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness) {
  return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness);
}

}  // namespace engine
