#include "ui/controls/RotationAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTween.h"
#include "ui/controls/LoopingTweenSupport.h"

void RotationAnimation::Reflect(engine::TypeInfo& t) {
  looping_tween::ReflectShared<RotationAnimation>(t);
  t.Field("rotateMode", &RotationAnimation::rotateMode);
}
void RotationAnimation::StartTween() {
  if (!item) return;
  EndTween();
  item->SetLocalEulerAngles(startValue);
  looping_tween::Configure(engine::TransformTween::LocalRotate(item.Get(), endValue, duration, rotateMode), delay,
                           loopCount, loopType, easeType);
}
void RotationAnimation::EndTween() {
  if (item) engine::Tween::Kill(item.Get());
}
