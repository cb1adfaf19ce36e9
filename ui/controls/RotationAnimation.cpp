/*
 * Start and StartTween both begin the rotation afresh: the old tween on the item is killed, the
 * start angles are set, and a new tween is created and configured. Destroying the component ends
 * it through the same kill.
 */
#include "ui/controls/RotationAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTween.h"

namespace {
template <class T>
void ReflectShared(engine::TypeInfo& t) {
  t.Field("delay", &T::delay)
      .Field("duration", &T::duration)
      .Field("item", &T::item)
      .Field("startValue", &T::startValue)
      .Field("endValue", &T::endValue)
      .Field("easeType", &T::easeType)
      .Field("loopCount", &T::loopCount)
      .Field("loopType", &T::loopType);
  t.Method("StartTween", &T::StartTween).Method("EndTween", &T::EndTween);
}

// A null tween is skipped, so callers can pass the creation result straight in.
void Configure(const engine::TweenPtr& tw, float delay, int loops, engine::LoopType type, engine::Ease ease) {
  if (tw) tw->SetDelay(delay)->SetLoops(loops, type)->SetIgnoreTimeScale(true)->SetEase(ease);
}
}  // namespace
void RotationAnimation::Reflect(engine::TypeInfo& t) {
  ReflectShared<RotationAnimation>(t);
  t.Field("rotateMode", &RotationAnimation::rotateMode);
}
void RotationAnimation::StartTween() {
  if (!item) return;
  // Killing first keeps two tweens from driving the same item's rotation when this is called
  // again.
  EndTween();
  item->SetLocalEulerAngles(startValue);
  Configure(engine::TransformTween::LocalRotate(item.Get(), endValue, duration, rotateMode), delay, loopCount, loopType,
            easeType);
}
void RotationAnimation::EndTween() {
  if (item) engine::Tween::Kill(item.Get());
}
