#include "ui/controls/AnchorPositionAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/tween/ui/RectTransformTween.h"
#include "ui/controls/LoopingTweenSupport.h"

void AnchorPositionAnimation::Reflect(engine::TypeInfo& t) { looping_tween::ReflectShared<AnchorPositionAnimation>(t); }
void AnchorPositionAnimation::StartTween() {
  if (!item) return;
  EndTween();
  item->SetAnchoredPosition3D(startValue);
  looping_tween::Configure(engine::RectTransformTween::AnchorPos3D(item.Get(), endValue, duration), delay, loopCount,
                           loopType, easeType);
}
void AnchorPositionAnimation::EndTween() {
  if (item) engine::Tween::Kill(item.Get());
}
