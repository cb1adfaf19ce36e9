#pragma once
// Skips the current level for a rewarded video: the next level is unlocked and played, or the garage opens after
// the last one.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "services/ads/RewardWatchAdButton.h"

class WatchADsToSkipLevel : public engine::Behaviour {
  ENGINE_TYPE(WatchADsToSkipLevel, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<RewardWatchAdButton> watchADToSkipLevel;
  void Start() override;
  void SuccessSkipLevel();
  void OnClickWatchVideo(RewardWatchAdButton* button);
};
