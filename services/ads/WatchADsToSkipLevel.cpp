/*
 * Wires a separate reward button to the level skip: Start hands it two callbacks, one that starts
 * the video on a click and one that performs the skip. The video is requested for the button, not
 * for this component, so the skip depends on the button running finishWatchAdAction.
 */
#include "services/ads/WatchADsToSkipLevel.h"

#include "core/hub/Main.h"
#include "core/hub/TimeManager.h"
#include "core/scenes/Loading.h"
#include "core/scenes/SceneLoading.h"
#include "services/ads/SDKManager.h"

void WatchADsToSkipLevel::Reflect(engine::TypeInfo& t) {
  t.Field("watchADToSkipLevel", &WatchADsToSkipLevel::watchADToSkipLevel);
  t.Method("SuccessSkipLevel", &WatchADsToSkipLevel::SuccessSkipLevel);
}

void WatchADsToSkipLevel::Start() {
  RewardWatchAdButton* button = watchADToSkipLevel.Get();
  if (!button) return;
  engine::Ref<WatchADsToSkipLevel> self(this);
  button->finishWatchAdAction = [self] {
    if (auto* s = self.Get()) s->SuccessSkipLevel();
  };
  button->availableActionButton = [self](RewardWatchAdButton* b) {
    if (auto* s = self.Get()) s->OnClickWatchVideo(b);
  };
}

void WatchADsToSkipLevel::OnClickWatchVideo(RewardWatchAdButton* button) { SDKManager::WatchRewardAd(button); }

void WatchADsToSkipLevel::SuccessSkipLevel() {
  Main* hub = Main::Sington();
  auto user = hub->GetUserData();
  const int level = user->nowlevel();
  // The lookup doubles as the end test: on level 7 it asks for 8, and a null result leaves the
  // current level unchanged and opens the garage.
  if (auto next = hub->GetNowLevelData(level + 1)) {
    next->isunlock(true);
    user->nowlevel(level + 1);
    TimeManager::scale(1);
    Loading::LoadScene(SceneLoading::GetCurrentSceneName(), "Loading");
  } else {
    Loading::LoadScene("Garage", "Loading");
  }
}
