#pragma once
// Turns interstitials and/or banners off for good (the remove-adverts item) and lets every advert-aware component
// refresh.
class AdsSwitch {
 public:
  static void CloseAds(bool removeInterstitailAd, bool removeBannerAd);
};
