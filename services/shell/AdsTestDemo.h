/*
 * Gives each control of the panel a small handler method and keeps the log subscription that Start
 * opens and OnDisable closes.
 */
#pragma once
// The advert test panel: toggles and buttons over the facade and the network wrapper, with an on-screen log.
#include "core/hub/SDKComponent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Toggle.h"
#include "services/ads/AdNetworkAdsManagers.h"
#include "ui/controls/ScrollableText.h"

class AdsTestDemo : public SDKComponent {
  ENGINE_TYPE(AdsTestDemo, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);

  // The scene may leave these references empty: the methods test them before use, and Start looks
  // for a manager when none is set.
  engine::Ref<ScrollableText> console;
  engine::Ref<AdNetworkAdsManagers> manager;
  engine::Ref<engine::Toggle> adNetworkDebugLog;
  engine::Ref<engine::Toggle> autoRefetch;
  engine::Ref<engine::Toggle> showHouseadWhileNoAds;

  void Start() override;
  void OnDisable() override;
  void OnRewardAdCompleted() override { Append("OnRewardAdCompleted"); }

  void ToggleAutoFetch(bool value);
  void ToggleShowHouseAdsWhileNoInterstitialAd(bool value);
  void ToggleAdNetworkDebug(bool value);
  void ValidateIntegration();
  void FetchAds();
  void ShowBannerAd();
  void DisplayBanenrWithoutLoad() { ShowBannerAd(); }
  void LoadBannerAd(bool hide);
  void HideBannerAd();
  void DestoryBanner();
  void ShowInterstitialAd();
  void ShowInterstitialHouseAd();
  void ShowRewardVideo();
  void Append(const std::string& text);

 private:
  // Handle of the log subscription; 0 means there is none, and OnDisable then skips the
  // unsubscribe.
  int listener_ = 0;
};
