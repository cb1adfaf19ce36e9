#pragma once
// What the looping UI animations (anchor position, rotation, scale, colour, text) share: the same authored fields
// and methods, and one way of setting up their tween in real time.
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace looping_tween {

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

inline void Configure(const engine::TweenPtr& tw, float delay, int loops, engine::LoopType type, engine::Ease ease) {
  if (tw) tw->SetDelay(delay)->SetLoops(loops, type)->SetIgnoreTimeScale(true)->SetEase(ease);
}

// The animations that run a number of their own (`value`: a point along a gradient, a count of characters) rather
// than a transform: the tween carries the owner's id, so EndTween (KillValueTween) stops only that owner's.
inline void KillValueTween(const engine::Object* owner) { engine::Tween::KillById(engine::TweenId(owner)); }

// Restarts the owner's tween: `value` from `startValue` to `endValue`, `show` after every step (and at the start).
template <class T>
void StartValueTween(T* owner, float T::*value, void (T::*show)()) {
  owner->EndTween();
  owner->*value = owner->startValue;
  (owner->*show)();
  engine::Ref<T> self(owner);
  auto tw = engine::Tween::To<float>(
      owner, [self, value] { return self ? self.Get()->*value : 0.0f; },
      [self, value, show](float v) {
        if (!self) return;
        self.Get()->*value = v;
        (self.Get()->*show)();
      },
      owner->endValue, owner->duration);
  Configure(tw, owner->delay, owner->loopCount, owner->loopType, owner->easeType);
  tw->SetId(engine::TweenId(owner));
}

}  // namespace looping_tween
