#pragma once
// An advert network as the game's wrapper sees it: started with an app key and its ad units, it loads and shows
// interstitials, shows rewarded videos when it has one available, and loads, shows, hides and destroys one banner.
// Every outcome comes back as an event, raised on the main loop in a later frame, never inside the call that caused
// it, so a handler may call the network again.
#include <string>
#include <vector>

#include "engine/runtime/Event.h"

namespace engine {

struct AdError {
  int code = 0;
  std::string description;
};

// What a rewarded video pays.
struct AdPlacement {
  std::string rewardName;
  int rewardAmount = 0;
};

// Standard 320 x 50, or the full width of the screen x 50.
enum class AdBannerSize { Banner, Smart };
enum class AdBannerPlace { Top, Bottom };

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // The network of the current runtime (the local one), or null without a runtime.
  static AdNetwork* Current();

  virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
  virtual void SetClientSideCallbacks(bool on) = 0;
  virtual void SetAdaptersDebug(bool on) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual std::string AdvertiserId() const = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void LoadBanner(AdBannerSize size, AdBannerPlace place) = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;

  Event<> bannerLoaded;
  Event<AdError> bannerLoadFailed;
  Event<> bannerClicked, bannerScreenPresented, bannerScreenDismissed, bannerLeftApplication;

  Event<> interstitialReady;
  Event<AdError> interstitialLoadFailed;
  Event<> interstitialOpened, interstitialShowSucceeded;
  Event<AdError> interstitialShowFailed;
  Event<> interstitialClicked, interstitialClosed;

  Event<> rewardedVideoOpened, rewardedVideoStarted, rewardedVideoEnded;
  Event<AdError> rewardedVideoShowFailed;
  Event<AdPlacement> rewardedVideoRewarded, rewardedVideoClicked;
  Event<> rewardedVideoClosed;
  Event<bool> rewardedVideoAvailabilityChanged;
};

}  // namespace engine
