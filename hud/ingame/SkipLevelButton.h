#pragma once
// Skips the level for a rewarded advert: shown (scale one) only while an advert is ready; the advert's reward stops
// every sound and moves on to the next level.
#include "core/hub/SDKComponent.h"

class SkipLevelButton : public SDKComponent {
  ENGINE_TYPE(SkipLevelButton, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);
  void Update() override;
  void OnClick();
  void OnRewardAdCompleted() override;
};
