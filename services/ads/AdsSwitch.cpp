/*
 * Closes the chosen advert kinds through the facade when one exists, then refreshes components in
 * either case.
 */
#include "services/ads/AdsSwitch.h"

#include "services/ads/SDKManager.h"

void AdsSwitch::CloseAds(bool removeInterstitailAd, bool removeBannerAd) {
  SDKManager* facade = SDKManager::Instance();
  if (facade && removeInterstitailAd) facade->CloseAdsInterstitialAllTheTime();
  if (facade && removeBannerAd) facade->CloseAdsBannerAllTheTime();
  SDKManager::FreashSDKComponents();
}
