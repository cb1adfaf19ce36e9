/*
 * Samples colorGradient at currentValue and writes the result to the graphic. The looping_tween
 * helpers start and stop the tween that drives currentValue, with Apply as its callback.
 */
#include "ui/controls/ColorAniamtion.h"

#include "engine/object/GameObject.h"
#include "ui/controls/LoopingTweenSupport.h"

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
  // Without an item the tween can still run; it just colours nothing.
  if (item) item->color = colorGradient.Evaluate(currentValue);
}

void ColorAniamtion::StartTween() {
  // Apply takes no argument, so it reads its position from the field named here.
  looping_tween::StartValueTween(this, &ColorAniamtion::currentValue, &ColorAniamtion::Apply);
}

void ColorAniamtion::EndTween() { looping_tween::KillValueTween(this); }
