#include "ui/controls/ButtonScaleTween.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTween.h"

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
  if (!isRelative || hasCaculateScaleValue) return;
  const engine::Vector3 s = targetObject()->localScale();
  // Authored scales keep every axis above zero; a zero axis keeps the authored value.
  auto rel = [](float now, float target, float old) { return old != 0 ? now * target / old : target; };
  scaleTarget = {rel(s.x, scaleTarget.x, oldScale.x), rel(s.y, scaleTarget.y, oldScale.y),
                 rel(s.z, scaleTarget.z, oldScale.z)};
  oldScale = s;
  hasCaculateScaleValue = true;
}

engine::TweenPtr ButtonScaleTween::DOScale(const engine::Vector3& value) {
  engine::Transform* t = targetObject();
  engine::Tween::Kill(t);
  return engine::TransformTween::Scale(t, value, tweenTime)->SetEase(ease)->SetIgnoreTimeScale(true);
}

engine::TweenPtr ButtonScaleTween::DOScale(const engine::Vector3& oldValue, const engine::Vector3& value) {
  engine::Transform* t = targetObject();
  engine::Tween::Kill(t);
  t->SetLocalScale(oldValue);
  return engine::TransformTween::Scale(t, value, tweenTime)
      ->SetEase(ease)
      ->SetIgnoreTimeScale(true)
      ->SetLoops(2, engine::LoopType::Yoyo);
}

void ButtonScaleTween::OnPointerDown(engine::PointerEventData&) {
  Adjust();
  if (!onlyOnClickEvent) {
    DOScale(scaleTarget);
    return;
  }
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
