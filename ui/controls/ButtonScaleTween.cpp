/*
 * Each pointer handler runs Adjust before reading scaleTarget or oldScale, so the rescaling is
 * done before the first tween starts. A press then tweens to scaleTarget or, in click-event mode,
 * starts a bounce whose completion invokes onClickEvent. Release and exit return to oldScale
 * outside that mode only, leaving a bounce undisturbed.
 */
#include "ui/controls/ButtonScaleTween.h"

#include "engine/object/GameObject.h"
#include "ui/controls/ButtonScaleSupport.h"

void ButtonScaleTween::Reflect(engine::TypeInfo& t) {
  t.Field("onlyOnClickEvent", &ButtonScaleTween::onlyOnClickEvent)
      .Field("onClickEvent", &ButtonScaleTween::onClickEvent)
      .Field("isRelative", &ButtonScaleTween::isRelative)
      .Field("scaleTarget", &ButtonScaleTween::scaleTarget)
      .Field("tweenTime", &ButtonScaleTween::tweenTime)
      .Field("ease", &ButtonScaleTween::ease)
      .Field("oldScale", &ButtonScaleTween::oldScale)
      .Field("animRoot", &ButtonScaleTween::animRoot);
}

void ButtonScaleTween::Adjust() {
  // At most one Rescale per instance: the flag stops a later press from rescaling again.
  if (!isRelative || hasCaculateScaleValue) return;
  button_scale::Rescale(targetObject()->localScale(), scaleTarget, oldScale);
  hasCaculateScaleValue = true;
}

engine::TweenPtr ButtonScaleTween::DOScale(const engine::Vector3& value) {
  return button_scale::ScaleTo(targetObject(), value, tweenTime, ease);
}

engine::TweenPtr ButtonScaleTween::DOScale(const engine::Vector3& oldValue, const engine::Vector3& value) {
  return button_scale::Bounce(targetObject(), oldValue, value, tweenTime, ease);
}

void ButtonScaleTween::OnPointerDown(engine::PointerEventData&) {
  Adjust();
  if (!onlyOnClickEvent) {
    DOScale(scaleTarget);
    return;
  }
  // The component may be gone when the bounce completes, so the callback tests its Ref first.
  engine::Ref<ButtonScaleTween> self(this);
  DOScale(oldScale, scaleTarget)->OnComplete([self] {
    if (self) self->onClickEvent.Invoke();
  });
}

void ButtonScaleTween::OnPointerUp(engine::PointerEventData&) {
  Adjust();
  if (!onlyOnClickEvent) DOScale(oldScale);
}

void ButtonScaleTween::OnPointerExit(engine::PointerEventData&) {
  Adjust();
  if (!onlyOnClickEvent) DOScale(oldScale);
}
