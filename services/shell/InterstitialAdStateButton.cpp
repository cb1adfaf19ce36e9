/*
 * Reads three readiness flags each frame, reduces them to one answer and switches two groups of
 * objects to match. Start applies the first answer without comparing; after that CheckAdState
 * calls SetAdState only when the answer differs from the last one applied.
 */
#include "services/shell/InterstitialAdStateButton.h"

void InterstitialAdStateButton::Reflect(engine::TypeInfo& t) {
  t.Field("adType", &InterstitialAdStateButton::adType);
  t.Field("autoDetectAdStateAndChangeType", &InterstitialAdStateButton::autoDetectAdStateAndChangeType);
  t.Field("availableStateItems", &InterstitialAdStateButton::availableStateItems);
  t.Field("noAvailableStateItems", &InterstitialAdStateButton::noAvailableStateItems);
  t.Method("ShowInterstitialAds", &InterstitialAdStateButton::ShowInterstitialAds);
}

bool InterstitialAdStateButton::DetectAdState() {
  isInterstitialAdReadyFlag = SDKManager::IsInterstitialAdReady();
  isInterstitialHouseAdReadyFlag = SDKManager::IsInterstitialHouseAdReady();
  isFullScreenInterstitialHouseAdReadyFlag = SDKManager::IsFullScreenInterstitialHouseAdReady();
  // With automatic detection one ready kind is enough. Otherwise only adType counts, so a ready
  // InterstitialAd does not help a button set to InterstitialHouseAd.
  if (autoDetectAdStateAndChangeType)
    return isInterstitialAdReadyFlag || isInterstitialHouseAdReadyFlag || isFullScreenInterstitialHouseAdReadyFlag;
  switch (adType) {
    case SDKManager::InterstitialAdsType::InterstitialHouseAd: return isInterstitialHouseAdReadyFlag;
    case SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd: return isFullScreenInterstitialHouseAdReadyFlag;
    case SDKManager::InterstitialAdsType::InterstitialAd: return isInterstitialAdReadyFlag;
  }
  return false;
}

void InterstitialAdStateButton::CheckAdState() {
  adStateFlag = DetectAdState();
  if (adStateFlag != preAdStateFalg) SetAdState(adStateFlag);
}

void InterstitialAdStateButton::SetAdState(bool flag) {
  // Both flags move together, so the next check sees no change until the answer differs.
  adStateFlag = preAdStateFalg = flag;
  ToggleActive(availableStateItems, flag);
  ToggleActive(noAvailableStateItems, !flag);
}

void InterstitialAdStateButton::ToggleActive(const std::vector<engine::Ref<engine::GameObject>>& items, bool flag) {
  // Skips empty references and objects already in the wanted state.
  for (const auto& item : items)
    if (item && item->activeSelf() != flag) item->SetActive(flag);
}

void InterstitialAdStateButton::ShowInterstitialAds() {
  SDKManager::ShowInterstitialAds(adType, autoDetectAdStateAndChangeType);
}
