#pragma once
// A rewarded-video button driven by its owner's callbacks (the skip-level button's): the tap runs the callbacks of
// the current state, the reward the finish callbacks. Without a video it shows the connection tip, as its item twin.
#include "services/ads/RewardWatchAdButtonCore.h"

class RewardWatchAdButton : public RewardWatchAdButtonCore<RewardWatchAdButton> {
  ENGINE_TYPE(RewardWatchAdButton, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t) { ReflectCore(t); }
  void Awake() override { SetAdState(); }
  void Update() override { CheckAdState(false); }
  void OnRewardAdCompleted() override { Rewarded(); }
  void PictureChanged(engine::Image&) {}
};
