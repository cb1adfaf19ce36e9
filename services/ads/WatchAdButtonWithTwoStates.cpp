/*
 * Keeps `adStateFlag` as the last known readiness and `preAdStateFalg` as the readiness last
 * shown, and touches the two objects when these differ or a caller forces it. Update refreshes the
 * flag, a tap acts on it, and a finished video refreshes it once more before OnReward runs.
 */
#include "services/ads/WatchAdButtonWithTwoStates.h"

#include "services/ads/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"

void WatchAdButtonWithTwoStates::Reflect(engine::TypeInfo& t) {
  t.Field("analyticsKeyWord", &WatchAdButtonWithTwoStates::analyticsKeyWord)
      .Field("availableObject", &WatchAdButtonWithTwoStates::availableObject)
      .Field("noAvailableObject", &WatchAdButtonWithTwoStates::noAvailableObject)
      .Field("onNoAvailable", &WatchAdButtonWithTwoStates::onNoAvailable)
      .Field("OnReward", &WatchAdButtonWithTwoStates::OnReward);
  t.Method("OnClickWatchVideo", &WatchAdButtonWithTwoStates::OnClickWatchVideo)
      .Method("CheckVidwoAdPreloadState", &WatchAdButtonWithTwoStates::CheckVidwoAdPreloadState);
}

void WatchAdButtonWithTwoStates::Awake() {
  // The unavailable look until the first check.
  if (enabled()) SetAdState();
}

void WatchAdButtonWithTwoStates::OnClickWatchVideo() {
  AnalyticsEvent::LogEventCount(analyticsKeyWord, "tap times {0}");
  // Uses the flag of the last check, so the tap matches the look on screen.
  if (adStateFlag)
    SDKManager::WatchRewardAd(this);
  else
    onNoAvailable.Invoke();
}

void WatchAdButtonWithTwoStates::OnRewardAdCompleted() {
  AnalyticsEvent::LogEventCount(analyticsKeyWord, "success times {0}");
  CheckAdState(false);
  OnReward.Invoke();
}

void WatchAdButtonWithTwoStates::CheckAdState(bool ignorePreState) {
  adStateFlag = SDKManager::IsRewardAdReady();
  // Passing true applies the looks even when readiness has not changed.
  if (ignorePreState || adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdButtonWithTwoStates::SetAdState() {
  ToggleActive(availableObject.Get(), adStateFlag);
  ToggleActive(noAvailableObject.Get(), !adStateFlag);
  // Recorded after the switch; without it each later check would see a difference and apply the
  // looks again.
  preAdStateFalg = adStateFlag;
}

void WatchAdButtonWithTwoStates::ToggleActive(engine::GameObject* target, bool flag) {
  if (target && target->activeSelf() != flag) target->SetActive(flag);
}
