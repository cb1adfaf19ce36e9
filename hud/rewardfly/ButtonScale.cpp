/*
 * Subscribes the icon to one message chosen by its type; each message name matches a method
 * registered in Reflect, and all three handlers lead to Bounce. Bounce scales up to scaleTarget,
 * and its completion hands over to DoScaleOver for the way back. Each half takes tweenTime, so
 * with the default 0.3 a full bounce lasts 0.6 seconds.
 */
#include "hud/rewardfly/ButtonScale.h"

#include "core/hub/NotificationCenter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/TransformTween.h"

void ButtonScale::Reflect(engine::TypeInfo& t) {
  t.Field("scaleTarget", &ButtonScale::scaleTarget);
  t.Field("tweenTime", &ButtonScale::tweenTime);
  t.Field("ease", &ButtonScale::ease);
  t.Field("oldScale", &ButtonScale::oldScale);
  t.Field("_type", &ButtonScale::_type);
  t.Method("DoCashScale", &ButtonScale::DoCashScale);
  t.Method("DoDiamondScale", &ButtonScale::DoDiamondScale);
  t.Method("DoKeyScale", &ButtonScale::DoKeyScale);
  t.Method("DoScaleOver", &ButtonScale::DoScaleOver);
}

void ButtonScale::Start() {
  // Key is the fallback: a type other than cash or diamond listens for "DoKeyScale".
  const char* message = _type == tokenType::cash ? "DoCashScale"
                        : _type == tokenType::diamond ? "DoDiamondScale"
                                                      : "DoKeyScale";
  NotificationCenter::DefaultCenter()->AddObserver(this, message);
}

void ButtonScale::Bounce() {
  // The tween may finish after this component is gone; the Ref then tests false and the way back
  // is skipped.
  engine::Ref<ButtonScale> self(this);
  engine::TransformTween::Scale(transform(), scaleTarget, tweenTime)
      ->SetEase(ease)
      ->SetIgnoreTimeScale(true)
      ->OnComplete([self] {
        if (self) self->DoScaleOver();
      });
}

// Returns to the oldScale field, not to a scale measured before the bounce.
void ButtonScale::DoScaleOver() {
  engine::TransformTween::Scale(transform(), oldScale, tweenTime)->SetEase(ease)->SetIgnoreTimeScale(true);
}
