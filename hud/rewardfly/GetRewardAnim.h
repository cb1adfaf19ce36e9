#pragma once
// A reward label's flight: a clone of the template label rises, flies to the counter the reward feeds (its
// FinalPosition anchor) and fades away. All on real time, so it plays over paused panels; several plays overlap,
// each with its own clone. The template itself is never moved.
#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/FinalPosition.h"

class GetRewardAnim : public engine::Behaviour {
  ENGINE_TYPE(GetRewardAnim, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  FinalPosition::PositionType finalPositionType = FinalPosition::PositionType::Money;
  engine::Ref<engine::Transform> targetText;
  float animTime = 2;
  float moveUpDistance = 40;
  float moveUpTimePecent = 0.5f;
  float disappearTimepesent = 0.1f;
  engine::Ease loopType = engine::Ease::OutExpo;
  bool playAnim2 = true;

  // Rise, flight (when an anchor of the type is live and playAnim2), fade, then the clone goes.
  void PlayAnim();

  // Writes `info` into the label, plays `anim` and runs `rewardValueAction` `animTime` seconds of real time later,
  // whatever the tweens do; without an animation the action runs at once.
  static void PlayRewardAnim(const std::string& info, engine::Text* rewardValueText, GetRewardAnim* anim,
                             std::function<void()> rewardValueAction);
  // The same with "+" and the count.
  static void PlayRewardAnim(int count, engine::Text* rewardValueText, GetRewardAnim* anim,
                             std::function<void()> rewardValueAction);
  static void InvokeAction(const std::function<void()>& action) {
    if (action) action();
  }
};
