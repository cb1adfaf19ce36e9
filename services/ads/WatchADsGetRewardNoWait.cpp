/*
 * Polls the SDK every frame and swaps two buttons to match, so the look follows readiness without
 * any event. A click on the watch button starts a video with this component as the receiver, and
 * OnRewardAdCompleted passes the result on to OnReward. `keepTime` is the guard between them: a
 * reward sets it and Update runs it down.
 */
#include "services/ads/WatchADsGetRewardNoWait.h"

#include "engine/runtime/Time.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "services/ads/SDKManager.h"
#include "services/ads/WatchAdGetReward.h"

void WatchADsGetRewardNoWait::Reflect(engine::TypeInfo& t) {
  t.Field("keyWord", &WatchADsGetRewardNoWait::keyWord)
      .Field("watchAdButton", &WatchADsGetRewardNoWait::watchAdButton)
      .Field("noAdButton", &WatchADsGetRewardNoWait::noAdButton)
      .Field("OnReward", &WatchADsGetRewardNoWait::OnReward);
  t.Method("OnWatchVideo", &WatchADsGetRewardNoWait::OnWatchVideo).Method("OnNoAD", &WatchADsGetRewardNoWait::OnNoAD);
}

void WatchADsGetRewardNoWait::ShowState(bool ready) {
  WatchAdGetReward::ToggleButton(watchAdButton.Get(), ready);
  WatchAdGetReward::ToggleButton(noAdButton.Get(), !ready);
}

void WatchADsGetRewardNoWait::Start() {
  // The listener holds a Ref and checks it, so a click after this component is gone does nothing.
  engine::Ref<WatchADsGetRewardNoWait> self(this);
  if (watchAdButton)
    watchAdButton->onClick.AddListener([self] {
      if (auto* s = self.Get()) s->OnWatchVideo();
    });
  ShowState(SDKManager::IsRewardAdReady());
}

void WatchADsGetRewardNoWait::Update() {
  nowAdState = SDKManager::IsRewardAdReady();
  ShowState(nowAdState);
  // Real time: a frozen game (a result, a dialog) must not hold the guard, or a later reward would be lost.
  if (keepTime > 0) keepTime -= engine::Time::unscaledDeltaTime();
}

void WatchADsGetRewardNoWait::OnWatchVideo() { SDKManager::WatchRewardAd(this); }

void WatchADsGetRewardNoWait::OnRewardAdCompleted() {
  // A second callback 0.3 s after the first finds about 0.2 left and is dropped.
  if (keepTime > 0) return;
  keepTime = 0.5f;
  nowAdState = false;
  ShowState(false);
  // Last, so handlers run with the guard already set.
  OnReward.Invoke();
}

void WatchADsGetRewardNoWait::OnNoAD() {
  InfoWindowsCtrl::AddInfo(gameObject(), "No Ad Available \n PLEASE CHECK YOUR INTERNET CONNECTION.", "", true, "");
}
