/*
 * Swaps an available and an unavailable object by video readiness and passes a finished video on
 * to OnReward. CheckVidwoAdPreloadState refreshes `adStateFlag`, which the next tap relies on
 * without asking the SDK itself.
 */
#include "services/ads/WatchAdWitchTwoStates_FlyReward.h"

#include "services/ads/SDKManager.h"

void WatchAdWitchTwoStates_FlyReward::Reflect(engine::TypeInfo& t) {
  t.Field("availableObject", &WatchAdWitchTwoStates_FlyReward::availableObject)
      .Field("noAvailableObject", &WatchAdWitchTwoStates_FlyReward::noAvailableObject)
      .Field("onNoAvailable", &WatchAdWitchTwoStates_FlyReward::onNoAvailable)
      .Field("OnReward", &WatchAdWitchTwoStates_FlyReward::OnReward);
  t.Method("OnClickWatchVideo", &WatchAdWitchTwoStates_FlyReward::OnClickWatchVideo);
}

void WatchAdWitchTwoStates_FlyReward::OnClickWatchVideo() {
  if (adStateFlag)
    SDKManager::WatchRewardAd(this);
  else
    onNoAvailable.Invoke();
}

void WatchAdWitchTwoStates_FlyReward::OnRewardAdCompleted() {
  // Refreshed before OnReward, so its handlers find the flag and looks up to date.
  CheckVidwoAdPreloadState();
  OnReward.Invoke();
}

void WatchAdWitchTwoStates_FlyReward::CheckVidwoAdPreloadState() {
  adStateFlag = SDKManager::IsRewardAdReady();
  // Compares with the state last shown, so SetActive runs only on a change.
  if (adStateFlag != preAdStateFalg) SetAdState();
}

void WatchAdWitchTwoStates_FlyReward::SetAdState() {
  if (availableObject) availableObject->SetActive(adStateFlag);
  if (noAvailableObject) noAvailableObject->SetActive(!adStateFlag);
  preAdStateFalg = adStateFlag;
}
