/*
 * Moves a UI item from a start to an end anchored position with a tween that is restarted from
 * scratch on every StartTween.
 */
#include "ui/controls/AnchorPositionAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/tween/ui/RectTransformTween.h"

namespace {
// Works for any type that has members of these names, so T needs all of them.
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

void Configure(const engine::TweenPtr& tw, float delay, int loops, engine::LoopType type, engine::Ease ease) {
  // Ignoring the time scale keeps the animation running while the game is paused by a time scale
  // of 0.
  if (tw) tw->SetDelay(delay)->SetLoops(loops, type)->SetIgnoreTimeScale(true)->SetEase(ease);
}
}  // namespace
void AnchorPositionAnimation::Reflect(engine::TypeInfo& t) { ReflectShared<AnchorPositionAnimation>(t); }
void AnchorPositionAnimation::StartTween() {
  if (!item) return;
  // Ends an earlier run first, otherwise two tweens would move the same item.
  EndTween();
  // Takes effect at once, so the item already waits at its start during the delay.
  item->SetAnchoredPosition3D(startValue);
  Configure(engine::RectTransformTween::AnchorPos3D(item.Get(), endValue, duration), delay, loopCount, loopType,
            easeType);
}
void AnchorPositionAnimation::EndTween() {
  if (item) engine::Tween::Kill(item.Get());
}
