#pragma once
// The one entry through which the game reaches adverts and the services around them; kept across scenes. Behind it
// stand the network wrapper, the promotion manager, the start-up more-games list and the publisher and app
// configuration of its template. Made by the first Instance() of a run (the splash), never twice.
//
// The operations are static: without a facade (destroyed, shutting down, no template) they do nothing and the
// queries answer false, with one warning per operation, so a caller never needs to test for one.
#include <set>
#include <string>

#include "core/hub/SDKComponent.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "promotion/game/AppInfos.h"
#include "promotion/game/MoreGameButton.h"
#include "promotion/game/PublisherInfos.h"
#include "services/ads/BannerShowOptions.h"

class SDKBannerAdComponent;

class SDKManager : public engine::Behaviour {
  ENGINE_TYPE(SDKManager, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  static void ResetStatics();
  // The facade as the libraries below see it (rewarded videos, more games); once at start.
  static void RegisterLinks();

  enum class InterstitialAdsType { InterstitialHouseAd = 0, InterstitialAd = 1, FullScreenInterstitialHouseAd = 2 };
  ENGINE_NESTED_ENUM(InterstitialAdsType, InterstitialHouseAd, InterstitialAd, FullScreenInterstitialHouseAd)

  bool showHouseAdWhileNoInterstitialAds = false;
  bool isAdsBannerOpen = true;
  bool isAdsInterstitialOpen = true;
  engine::Ref<PublisherInfos> publisherInfos;
  engine::Ref<AppInfos> appInfos;
  engine::Ref<SDKComponent> rewardResultMessTarget;
  engine::Ref<engine::GameObject> specialPromotBannerOptionBanenr;
  static inline bool firstInit = true;

  // The facade, made from the template "SDKManager" (or bare) on the first call of a run; none once destroyed.
  static SDKManager* Instance();
  static SDKManager* UnSafeInstance() { return instance.Get(); }

  void Awake() override;
  void Update() override;

  void CloseAdsBannerAllTheTime();
  void OpenAdsBannerAllTheTime();
  void CloseAdsInterstitialAllTheTime();
  void OpenAdsInterstitialAllTheTime();
  static void FreashSDKComponents();

  static bool IsInterstitialAdReady();
  static bool IsInterstitialHouseAdReady();
  static bool IsFullScreenInterstitialHouseAdReady();
  static bool IsRewardAdReady();
  static bool IsBannerAdReady();
  static bool IsBannerAdReady(const BannerShowOptions& options);

  static void ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                  bool allowUseRewardAdForInterstitial);
  static void ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType);
  static void ShowInterstitialAds(InterstitialAdsType adType);
  static bool GetPreLoadInterstitialAdsInfo(std::string& sprite, std::string& link);

  static void WatchRewardAd(SDKComponent* target);
  void WatchRewardAdComplete();

  static void LoadBannerAd(const BannerShowOptions& options, bool hide);
  // Null options: the last ones.
  static void ShowBannerAd(const BannerShowOptions* options);
  static void HideBannerAd();
  static void DestroyBannerAd();
  static void LockBanner(engine::GameObject* item);
  static void UnLockBanner(engine::GameObject* item);
  static void AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
  static void RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target);
  static void CheckPromotBannerState(engine::GameObject* specialitem);
  static bool CheckBannerOptions(AdBannerPosition position, PromotBannerType size,
                                 PromotBannerShowOptions& promotBannerOption);

  static bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType);
  static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod);
  static void GoToPublisherPage();
  static void OpenGameList(MoreGameDialogType dialogType);
  static void OpenTwitter();
  static void OpenFacebook();
  static void ShowGameRatePage();
  static std::string GetGameMarketUrl();
  static bool IsRatemeDisabled();
  static void ResetRateme();

 private:
  InterstitialAdsType DetectTargetAdType(InterstitialAdsType sourceAdType);
  void InitAd();
  void CheckRequireItems();
  // The facade, or none with a warning naming the operation (once per operation and run).
  static SDKManager* Live(const char* operation);
  static inline engine::Ref<SDKManager> instance;
  static inline std::set<std::string> warned;
};
