#pragma once
// The daily bonus's rewarded-video button: as RewardWatchAdButton, its picture optionally at its own size.
#include "services/ads/RewardWatchAdButtonCore.h"

class RewardWatchAdButtonItem : public RewardWatchAdButtonCore<RewardWatchAdButtonItem> {
  ENGINE_TYPE(RewardWatchAdButtonItem, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t) {
    ReflectCore(t);
    t.Field("SetNativeSize", &RewardWatchAdButtonItem::SetNativeSize);
  }
  bool SetNativeSize = true;
  void Awake() override { SetAdState(); }
  void Update() override { CheckAdState(false); }
  void OnRewardAdCompleted() override { Rewarded(); }
  void PictureChanged(engine::Image& image) {
    if (SetNativeSize) image.SetNativeSize();
  }
};
