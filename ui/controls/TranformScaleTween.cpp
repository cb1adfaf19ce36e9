/*
 * Chains two scale tweens: DoScale goes to the target and, on completion, starts DoScaleOver for
 * the way back. Each takes tweenTime, so the default 0.3 s makes a bounce of 0.6 s.
 */
#include "ui/controls/TranformScaleTween.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTween.h"

void TranformScaleTween::Reflect(engine::TypeInfo& t) {
  t.Field("scaleTarget", &TranformScaleTween::scaleTarget)
      .Field("tweenTime", &TranformScaleTween::tweenTime)
      .Field("ease", &TranformScaleTween::ease)
      .Field("oldScale", &TranformScaleTween::oldScale);
  t.Method("DoScale", &TranformScaleTween::DoScale).Method("DoScaleOver", &TranformScaleTween::DoScaleOver);
}

void TranformScaleTween::DoScale() {
  engine::Ref<TranformScaleTween> self(this);
  engine::TransformTween::Scale(transform(), scaleTarget, tweenTime)
      ->SetEase(ease)
      ->SetIgnoreTimeScale(true)
      ->OnComplete([self] {
        // The component may be gone by the time the tween ends.
        if (self) self->DoScaleOver();
      });
}

// Ends at the oldScale field, not at the scale the transform had before the bounce.
void TranformScaleTween::DoScaleOver() {
  engine::TransformTween::Scale(transform(), oldScale, tweenTime)->SetEase(ease)->SetIgnoreTimeScale(true);
}
