#include "engine/tween/TransformTween.h"

namespace engine {

namespace {

// The getters and setters hold a handle, not the pointer: the manager drops the tween once the target is gone,
// and the handle keeps a stray call harmless as well.
template <class Get, class Set>
TweenPtr VectorTween(Transform* t, Vector3 end, float duration, Get get, Set set) {
  Ref<Transform> ref(t);
  return Tween::To<Vector3>(
      t, [ref, get]() { Transform* x = ref.Get(); return x ? get(*x) : Vector3::Zero(); },
      [ref, set](Vector3 v) { if (Transform* x = ref.Get()) set(*x, v); }, end, duration);
}

template <class Get, class Set>
TweenPtr AxisTween(Transform* t, float end, float duration, Get get, Set set) {
  Ref<Transform> ref(t);
  return Tween::To<float>(
      t, [ref, get]() { Transform* x = ref.Get(); return x ? get(*x) : 0.0f; },
      [ref, set](float v) { if (Transform* x = ref.Get()) set(*x, v); }, end, duration);
}

Vector3 WorldPos(Transform& t) { return t.position(); }
void SetWorldPos(Transform& t, Vector3 v) { t.SetPosition(v); }
Vector3 LocalPos(Transform& t) { return t.localPosition(); }
void SetLocalPos(Transform& t, Vector3 v) { t.SetLocalPosition(v); }

template <int Axis>
float WorldAxis(Transform& t) { return t.position()[Axis]; }
template <int Axis>
void SetWorldAxis(Transform& t, float v) {
  Vector3 p = t.position();
  p[Axis] = v;
  t.SetPosition(p);
}
template <int Axis>
float LocalAxis(Transform& t) { return t.localPosition()[Axis]; }
template <int Axis>
void SetLocalAxis(Transform& t, float v) {
  Vector3 p = t.localPosition();
  p[Axis] = v;
  t.SetLocalPosition(p);
}

TweenPtr Adopt(std::shared_ptr<Tween> tween, Transform* t) {
  // RotationTween and ShakeTween are built directly, so they are registered here like Tween::To does.
  Tween::RegisterBuilt(tween);
  tween->SetTarget(t);
  return tween;
}

}  // namespace

TweenPtr TransformTween::Move(Transform* t, Vector3 end, float duration) {
  return VectorTween(t, end, duration, WorldPos, SetWorldPos);
}
TweenPtr TransformTween::MoveX(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, WorldAxis<0>, SetWorldAxis<0>);
}
TweenPtr TransformTween::MoveY(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, WorldAxis<1>, SetWorldAxis<1>);
}
TweenPtr TransformTween::MoveZ(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, WorldAxis<2>, SetWorldAxis<2>);
}
TweenPtr TransformTween::LocalMove(Transform* t, Vector3 end, float duration) {
  return VectorTween(t, end, duration, LocalPos, SetLocalPos);
}
TweenPtr TransformTween::LocalMoveX(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, LocalAxis<0>, SetLocalAxis<0>);
}
TweenPtr TransformTween::LocalMoveY(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, LocalAxis<1>, SetLocalAxis<1>);
}
TweenPtr TransformTween::LocalMoveZ(Transform* t, float end, float duration) {
  return AxisTween(t, end, duration, LocalAxis<2>, SetLocalAxis<2>);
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
                                       bool snapping, bool fadeOut) {
  return Adopt(std::make_shared<ShakeTween>(t, ShakeTween::Channel::Position, duration, strength, vibrato,
                                            randomness, snapping, fadeOut),
               t);
}
TweenPtr TransformTween::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                                       bool snapping, bool fadeOut) {
  return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness, snapping, fadeOut);
}
TweenPtr TransformTween::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                       bool fadeOut) {
  return Adopt(std::make_shared<ShakeTween>(t, ShakeTween::Channel::Rotation, duration, strength, vibrato,
                                            randomness, false, fadeOut),
               t);
}
TweenPtr TransformTween::ShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                                       bool fadeOut) {
  return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

}  // namespace engine
