#include "ui/controls/ButtonScaleTween_FlyReward.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTween.h"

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
  if (!isRelative || hasCaculateScaleValue) return;
  const engine::Vector3 s = targetObject()->localScale();
  auto rel = [](float now, float target, float old) { return old != 0 ? now * target / old : target; };
  scaleTarget = {rel(s.x, scaleTarget.x, oldScale.x), rel(s.y, scaleTarget.y, oldScale.y),
                 rel(s.z, scaleTarget.z, oldScale.z)};
  oldScale = s;
  hasCaculateScaleValue = true;
}

void ButtonScaleTween_FlyReward::DOScale(const engine::Vector3& value) {
  engine::Transform* t = targetObject();
  engine::Tween::Kill(t);
  engine::TransformTween::Scale(t, value, tweenTime)->SetEase(ease)->SetIgnoreTimeScale(true);
}

void ButtonScaleTween_FlyReward::DOScale(const engine::Vector3& oldValue, const engine::Vector3& value) {
  engine::Transform* t = targetObject();
  engine::Tween::Kill(t);
  t->SetLocalScale(oldValue);
  engine::TransformTween::Scale(t, value, tweenTime)
      ->SetEase(ease)
      ->SetIgnoreTimeScale(true)
      ->SetLoops(2, engine::LoopType::Yoyo);
}

void ButtonScaleTween_FlyReward::OnPointerDown(engine::PointerEventData&) {
  Adjust();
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
