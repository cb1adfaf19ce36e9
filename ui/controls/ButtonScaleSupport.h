#pragma once
// What the two scale-feedback buttons share: rescaling their authored scales to the button's own, and their real-time
// scale tweens.
#include "engine/core/Vector3.h"
#include "engine/object/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace button_scale {

// Makes the authored target and rest scales relative to the scale the button has `now`; an axis authored as zero
// at rest keeps its target.
void Rescale(engine::Vector3 now, engine::Vector3& scaleTarget, engine::Vector3& oldScale);

// Stops the target's tweens and scales it to `value`.
engine::TweenPtr ScaleTo(engine::Transform* t, const engine::Vector3& value, float time, engine::Ease ease);

// Stops the target's tweens, sets it to `from` and bounces it to `value` and back once.
engine::TweenPtr Bounce(engine::Transform* t, const engine::Vector3& from, const engine::Vector3& value, float time,
                        engine::Ease ease);

}  // namespace button_scale
