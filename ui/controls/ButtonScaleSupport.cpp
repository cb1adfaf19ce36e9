/*
 * Adapts authored button scales to the real one and starts the scale tweens, each of which first
 * stops those already running on the transform.
 */
#include "ui/controls/ButtonScaleSupport.h"

#include "engine/tween/TransformTween.h"

namespace button_scale {

void Rescale(engine::Vector3 now, engine::Vector3& scaleTarget, engine::Vector3& oldScale) {
  // Keeps the authored ratio: rest 1, target 1.2 and a current scale of 2 give 2.4.
  auto rel = [](float at, float target, float old) { return old != 0 ? at * target / old : target; };
  scaleTarget = {rel(now.x, scaleTarget.x, oldScale.x), rel(now.y, scaleTarget.y, oldScale.y),
                 rel(now.z, scaleTarget.z, oldScale.z)};
  // Stored last, as the lines above need the old rest scale. A second call at the same scale then
  // changes nothing.
  oldScale = now;
}

engine::TweenPtr ScaleTo(engine::Transform* t, const engine::Vector3& value, float time, engine::Ease ease) {
  engine::Tween::Kill(t);
  return engine::TransformTween::Scale(t, value, time)->SetEase(ease)->SetIgnoreTimeScale(true);
}

engine::TweenPtr Bounce(engine::Transform* t, const engine::Vector3& from, const engine::Vector3& value, float time,
                        engine::Ease ease) {
  engine::Tween::Kill(t);
  t->SetLocalScale(from);
  // Two loops are one trip out and one back, ending at `from`.
  return engine::TransformTween::Scale(t, value, time)
      ->SetEase(ease)
      ->SetIgnoreTimeScale(true)
      ->SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace button_scale
