#pragma once
// The game's wrapper over the advert network: starts it, keeps one interstitial loaded, shows rewarded videos and
// hands their reward to one callback, and keeps the state of the one network banner (wanted, loaded, last options,
// the objects that lock it away). Made from its template by the advert facade; kept across scenes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Template.h"
#include "services/ads/BannerShowOptions.h"

class AdNetworkAdsManagers : public engine::Behaviour {
  ENGINE_TYPE(AdNetworkAdsManagers, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics();

  std::shared_ptr<engine::Template> adNetworkEventsPrefab;
  std::string appKey;
  bool autoRefetchWhileFetchFail = true;
  bool showDebugLog = true;
  std::vector<engine::Ref<engine::GameObject>> lockBannerItems;
  static inline bool isBannerWantShowNow = false;
  static inline bool bannerLoaded = false;
  static inline BannerShowOptions preBannerShowOptions;
  static inline bool firstInit = true;
  bool inited = false;
  std::function<void()> rewardVideoCompleteCallBack;
  engine::Event<std::string> additionLogInfo;

  // The wrapper, made from the template "AdNetworkAdsManagers" on the first call of a run; none once destroyed.
  static AdNetworkAdsManagers* Instance();
  static AdNetworkAdsManagers* UnSafeInstance() { return instance_.Get(); }

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void InitAdNetwork();
  void FetchAds();
  void validateIntegration();

  void FetchIntrstitialAd();
  void ShowInterstitialAds();
  static bool IsInterstitialAdReady();
  void ShowInterstitialHouseAd();

  void ShowRewardAd(std::function<void()> rewardCallback);
  static bool IsRewardAdReady();
  void CompleteRewardVideo();

  void ShowBannerAd(const BannerShowOptions* options);
  void ShowBannerAd() { ShowBannerAd(nullptr); }
  void HideBannerAd();
  void DestroyBannerAd();
  void LoadBanner(const BannerShowOptions* options, bool hide);
  void FetchBannerAd();
  static void LockBanner(engine::GameObject* item);
  static void UnLockBanner(engine::GameObject* item);
  static bool IsWantShowShowBanner() { return isBannerWantShowNow; }
  static bool IsBannerAdReady() { return bannerLoaded; }
  static bool IsBannerAdReady(const BannerShowOptions& targetShowOptions) {
    return preBannerShowOptions == targetShowOptions && bannerLoaded;
  }
  static bool HasLockByItems() { return CheckIsLockBanner(); }
  static bool IsWaitingLoadingBanner() { return isBannerWantShowNow && !bannerLoaded && !CheckIsLockBanner(); }
  static bool IsInShowingBanner() { return isBannerWantShowNow && bannerLoaded && !CheckIsLockBanner(); }
  static bool IsWaitingBySpecialItem(engine::GameObject* item);
  static AdBannerPosition preBannerPosition() { return preBannerShowOptions.Position; }
  static PromotBannerType preBannerSize() { return preBannerShowOptions.Size; }
  static std::string GetOptionsInfo(const BannerShowOptions& options);
  // Drops destroyed locks first; then whether any lock is left.
  static bool CheckIsLockBanner();

  void Append(const std::string& text);

 private:
  void Subscribe();
  static engine::AdNetwork* Network();
  static inline engine::Ref<AdNetworkAdsManagers> instance_;
};
