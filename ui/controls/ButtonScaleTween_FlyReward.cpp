/*
 * Turns pointer events into scale tweens on the object that targetObject picks. Each handler calls
 * Adjust first, so a relative setup is rescaled before any tween reads the two scales. With
 * onlyOnClickEvent set, a press plays the whole bounce and release and exit start nothing;
 * otherwise they return to oldScale.
 */
#include "ui/controls/ButtonScaleTween_FlyReward.h"

#include "engine/object/GameObject.h"
#include "ui/controls/ButtonScaleSupport.h"

void ButtonScaleTween_FlyReward::Reflect(engine::TypeInfo& t) {
  t.Field("onlyOnClickEvent", &ButtonScaleTween_FlyReward::onlyOnClickEvent)
      .Field("isRelative", &ButtonScaleTween_FlyReward::isRelative)
      .Field("scaleTarget", &ButtonScaleTween_FlyReward::scaleTarget)
      .Field("tweenTime", &ButtonScaleTween_FlyReward::tweenTime)
      .Field("ease", &ButtonScaleTween_FlyReward::ease)
      .Field("oldScale", &ButtonScaleTween_FlyReward::oldScale)
      .Field("animRoot", &ButtonScaleTween_FlyReward::animRoot);
}

void ButtonScaleTween_FlyReward::Adjust() {
  // Later calls return here, so the scales go through Rescale once at most.
  if (!isRelative || hasCaculateScaleValue) return;
  button_scale::Rescale(targetObject()->localScale(), scaleTarget, oldScale);
  hasCaculateScaleValue = true;
}

void ButtonScaleTween_FlyReward::DOScale(const engine::Vector3& value) {
  button_scale::ScaleTo(targetObject(), value, tweenTime, ease);
}

void ButtonScaleTween_FlyReward::DOScale(const engine::Vector3& oldValue, const engine::Vector3& value) {
  button_scale::Bounce(targetObject(), oldValue, value, tweenTime, ease);
}

void ButtonScaleTween_FlyReward::OnPointerDown(engine::PointerEventData&) {
  Adjust();
  // The mode changes the animation only: no callback is attached to the bounce.
  if (onlyOnClickEvent)
    DOScale(oldScale, scaleTarget);
  else
    DOScale(scaleTarget);
}

void ButtonScaleTween_FlyReward::OnPointerUp(engine::PointerEventData&) {
  Adjust();
  if (!onlyOnClickEvent) DOScale(oldScale);
}

void ButtonScaleTween_FlyReward::OnPointerExit(engine::PointerEventData&) {
  Adjust();
  if (!onlyOnClickEvent) DOScale(oldScale);
}
