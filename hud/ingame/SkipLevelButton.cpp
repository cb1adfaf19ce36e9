/*
 * Offers the level skip while a rewarded advert is ready, and moves on only from the reward
 * callback, not from the click.
 */
#include "hud/ingame/SkipLevelButton.h"

#include "core/hub/IAdvertFacade.h"
#include "engine/object/GameObject.h"
#include "engine/sound/AudioManager.h"
#include "hud/ingame/CarParkUICtrl.h"

void SkipLevelButton::Reflect(engine::TypeInfo& t) { t.Method("OnClick", &SkipLevelButton::OnClick); }

void SkipLevelButton::Update() {
  const float s = IAdvertFacade::RewardAdReady() ? 1.0f : 0.0f;
  // Scaling to zero hides the button but leaves its object active, so Update can bring it back.
  transform()->SetLocalScale({s, s, s});
}

void SkipLevelButton::OnClick() {
  if (IAdvertFacade* facade = IAdvertFacade::Registered()) facade->WatchRewardAd(this);
}

void SkipLevelButton::OnRewardAdCompleted() {
  engine::AudioManager::StopEverything();
  CarParkUICtrl::LevelCall("OnNextLevel");
}
