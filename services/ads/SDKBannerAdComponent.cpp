/*
 * Turns a panel's start, disable and refresh into banner calls on SDKManager. Loading shows a
 * ready banner or requests one, then registers the component as a possible special item; closing
 * hides or destroys the banner and takes that registration back.
 */
#include "services/ads/SDKBannerAdComponent.h"

#include "services/ads/SDKManager.h"

void SDKBannerAdComponent::Reflect(engine::TypeInfo& t) {
  t.Field("destroyToClose", &SDKBannerAdComponent::destroyToClose);
  t.Field("promotBannerOption", &SDKBannerAdComponent::promotBannerOption);
  t.Field("ShowOption", &SDKBannerAdComponent::ShowOption);
  t.Method("LoadBannerAd", &SDKBannerAdComponent::LoadBannerAd);
  t.Method("CloseBanner", &SDKBannerAdComponent::CloseBanner);
}

void SDKBannerAdComponent::FreashData() {
  SDKManager* facade = SDKManager::Instance();
  if (facade && facade->isAdsBannerOpen) LoadBannerAd();
  else CloseBanner();
}

bool SDKBannerAdComponent::isBannerAdReadyFlag() const { return SDKManager::IsBannerAdReady(ShowOption); }

void SDKBannerAdComponent::LoadBannerAd() {
  // The flag is static: after the first load by one component, the others may show a ready banner
  // at once.
  if (hasInitAds && isBannerAdReadyFlag()) {
    SDKManager::ShowBannerAd(&ShowOption);
  } else {
    hasInitAds = true;
    SDKManager::LoadBannerAd(ShowOption, false);
  }
  SDKManager::AddSpecialPromotBannerOptionComponent(this);
}

void SDKBannerAdComponent::CloseBanner() {
  // Shutting down (or never started): there is nothing to close.
  if (!SDKManager::UnSafeInstance()) return;
  if (destroyToClose) {
    SDKManager::DestroyBannerAd();
    // Requested hidden, so that the replacement does not appear after the close.
    SDKManager::LoadBannerAd(ShowOption, true);
  } else {
    SDKManager::HideBannerAd();
  }
  SDKManager::RemoveSpecialPromotBannerOptionComponent(this);
}
