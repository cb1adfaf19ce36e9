/*
 * Runs a scale tween on the item, with the shared looping helpers supplying reflection and
 * settings.
 */
#include "ui/controls/ScaleAnimation.h"

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTween.h"
#include "ui/controls/LoopingTweenSupport.h"

void ScaleAnimation::Reflect(engine::TypeInfo& t) { looping_tween::ReflectShared<ScaleAnimation>(t); }
void ScaleAnimation::StartTween() {
  if (!item) return;
  // The old tween must go before the start scale is set, or it could overwrite it.
  EndTween();
  item->SetLocalScale(startValue);
  looping_tween::Configure(engine::TransformTween::Scale(item.Get(), endValue, duration), delay, loopCount, loopType,
                           easeType);
}
void ScaleAnimation::EndTween() {
  if (item) engine::Tween::Kill(item.Get());
}
