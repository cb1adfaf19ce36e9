#include "ui/controls/ColorAniamtion.h"

#include "engine/object/GameObject.h"

namespace {
engine::TweenId IdOf(const engine::Object* o) { return engine::TweenId(o); }
}  // namespace

void ColorAniamtion::Reflect(engine::TypeInfo& t) {
  t.Field("delay", &ColorAniamtion::delay)
      .Field("item", &ColorAniamtion::item)
      .Field("currentValue", &ColorAniamtion::currentValue)
      .Field("duration", &ColorAniamtion::duration)
      .Field("startValue", &ColorAniamtion::startValue)
      .Field("endValue", &ColorAniamtion::endValue)
      .Field("easeType", &ColorAniamtion::easeType)
      .Field("loopCount", &ColorAniamtion::loopCount)
      .Field("loopType", &ColorAniamtion::loopType)
      .Field("colorGradient", &ColorAniamtion::colorGradient);
  t.Method("StartTween", &ColorAniamtion::StartTween).Method("EndTween", &ColorAniamtion::EndTween);
}

void ColorAniamtion::Apply() {
  if (item) item->color = colorGradient.Evaluate(currentValue);
}

void ColorAniamtion::StartTween() {
  EndTween();
  currentValue = startValue;
  Apply();
  engine::Ref<ColorAniamtion> self(this);
  engine::Tween::To<float>(
      this, [self] { return self ? self->currentValue : 0.0f; },
      [self](float v) {
        if (!self) return;
        self->currentValue = v;
        self->Apply();
      },
      endValue, duration)
      ->SetDelay(delay)
      ->SetLoops(loopCount, loopType)
      ->SetIgnoreTimeScale(true)
      ->SetEase(easeType)
      ->SetId(IdOf(this));
}

void ColorAniamtion::EndTween() { engine::Tween::KillById(IdOf(this)); }
