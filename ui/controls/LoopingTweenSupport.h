#pragma once
// What the looping UI animations (anchor position, rotation, scale) share: the same authored fields and methods,
// and one way of setting up their tween in real time.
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

}  // namespace looping_tween
