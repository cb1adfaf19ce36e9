/*
 * Runs endless tweens on a lens flare's color and, when asked, its brightness. Both are created
 * with the flare as their target, so one kill on that target ends them together. Starting kills
 * first, so repeated calls do not pile up tweens on the same flare.
 */
#include "vehicles/accessories/AlarmLamp.h"

#include "engine/core/Log.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

void AlarmLamp::Reflect(engine::TypeInfo& t) {
  t.Field("tweenTime", &AlarmLamp::tweenTime);
  t.Field("tweenEase", &AlarmLamp::tweenEase);
  t.Field("tweenLoopType", &AlarmLamp::tweenLoopType);
  t.Field("light", &AlarmLamp::light);
  t.Field("targetColor", &AlarmLamp::targetColor);
  t.Field("tweenBrightness", &AlarmLamp::tweenBrightness);
  t.Field("targetBrightness", &AlarmLamp::targetBrightness);
  t.Method("TweenAlarm", &AlarmLamp::TweenAlarm);
  t.Method("StopTweenAlarm", &AlarmLamp::StopTweenAlarm);
}

void AlarmLamp::StopTweenAlarm() {
  const int killed = light ? engine::Tween::Kill(light.Get()) : 0;
  engine::Log::Info(gameObject()->name() + " -> Stop Count " + std::to_string(killed) + " -> Time " +
                        engine::FieldTraits<float>::ToText(engine::Time::time()),
                    gameObject()->name());
}

void AlarmLamp::TweenAlarm() {
  StopTweenAlarm();
  engine::LensFlare* flare = light.Get();
  if (!flare) return;
  // The lambdas outlive this call, so they hold a Ref and test it at each use; a destroyed flare
  // is never written to.
  engine::Ref<engine::LensFlare> f(flare);
  engine::Tween::To<engine::Color>(
      flare, [f] { return f ? f->color : engine::Color::White(); },
      [f](engine::Color c) {
        if (auto* l = f.Get()) l->color = c;
      },
      targetColor, tweenTime)
      ->SetEase(tweenEase)
      ->SetLoops(-1, tweenLoopType);
  // Same time, ease and loop type as the color, which keeps the two in step: at the defaults, 0.3
  // s out and 0.3 s back.
  if (tweenBrightness)
    engine::Tween::To<float>(
        flare, [f] { return f ? f->brightness : 0.0f; },
        [f](float b) {
          if (auto* l = f.Get()) l->brightness = b;
        },
        targetBrightness, tweenTime)
        ->SetEase(tweenEase)
        ->SetLoops(-1, tweenLoopType);
}
