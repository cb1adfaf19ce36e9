/*
 * Moves the scale toward a target each frame, built from a slow pulse (`nowValue`) and the press
 * (`clickDir`).
 */
#include "services/ads/WatchAdGetRewardButtonEffect.h"

#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

void WatchAdGetRewardButtonEffect::Reflect(engine::TypeInfo& t) {
  t.Field("clickEffect", &WatchAdGetRewardButtonEffect::clickEffect)
      .Field("IsAnimate", &WatchAdGetRewardButtonEffect::IsAnimate)
      .Field("animteValue", &WatchAdGetRewardButtonEffect::animteValue)
      .Field("clickvalue", &WatchAdGetRewardButtonEffect::clickvalue);
}

void WatchAdGetRewardButtonEffect::Update() {
  const float dt = engine::Time::deltaTime();
  // At pulse 1.05 with clickvalue 0.1, a press aims for 1.155.
  const float target = nowValue * (1 + clickvalue * clickDir);
  transform()->SetLocalScale(engine::Vector3::MoveTowards(transform()->localScale(), {target, target, target}, dt));
  if (IsAnimate) {
    nowValue += dt * nowDir * 0.2f;
    // Sets the direction rather than flipping it, so an overshoot cannot trap the pulse outside
    // its range.
    if (nowValue > 1 + animteValue) nowDir = -1;
    if (nowValue < 1) nowDir = 1;
  }
}
