#pragma once
// The promotion manager, as far as it goes without a promotion server: the build names no server address, so no
// switch ever allows promotion, no promoted game is listed and no house advert or house banner is ready or showing.
// The facade and the lists ask it all the same, so a later server changes what they show, not how they ask.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "promotion/library/PromotBannerShowOptions.h"

// The server's promotion switch and the links it supplies.
struct PromotFlag {
  bool enable_promote_other = false;
  std::string account_url;
  std::string game_url;
};

class VorbelManagers : public engine::Behaviour {
  ENGINE_TYPE(VorbelManagers, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  // The manager, made on first use and kept across scenes.
  static VorbelManagers* Instance();
  static VorbelManagers* UnSafeInstance() { return instance.Get(); }
  static void ResetStatics();

  static inline PromotFlag promotFlag;
  static bool enablePromot() { return promotFlag.enable_promote_other; }
  static void enablePromot(bool value) { promotFlag.enable_promote_other = value; }
  // Promoted games listed by the server (none without one).
  static bool hasLoadPromotGameList() { return enablePromot() && promotGamesCount > 0; }
  static inline int promotGamesCount = 0;
  static inline PromotBannerShowOptions preBannerShowOptions;

  // House interstitials: ready only once a server supplied them (never yet).
  static inline bool promotInterstitialReady = false;
  static inline bool promotFullScreenInterstitialReady = false;
  static bool IsPromotInterstitialReady() { return promotInterstitialReady; }
  static bool IsPromotFullScreenInterstitialReady() { return promotFullScreenInterstitialReady; }
  // The house banner: ready only once a server supplied one (never yet); shown with preBannerShowOptions.
  static inline bool promotBannerReady = false;
  static inline bool showingBanner = false;
  static bool IsPromotBannerReady() { return promotBannerReady; }
  static bool IsInShowingBanner() { return showingBanner; }
  static bool InShowingPromotMoregames() { return false; }
  static void ShowBannerAd() { showingBanner = promotBannerReady; }
  static void HideBannerAd() { showingBanner = false; }
  static void ShowInterstitialAds() {}
  static void ShowFullScreenInterstitialAds() {}
  // Opens the publisher's page (isPublisher) or the more-games window; true when something opened.
  static bool OpenPromotMoreGames(bool isPublisher);
  static bool OpenGameMarketPage();

 private:
  static inline engine::Ref<VorbelManagers> instance;
};
