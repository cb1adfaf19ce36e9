/*
 * Drives the advert network for the game and turns its events back into state and callbacks. Awake
 * starts the network, subscribes to its events and requests the first interstitial and banner;
 * later events set the banner's loaded flag, request replacements or pay out a reward. The banner
 * rests on shared static state: whether it is wanted, whether it is loaded and which options were
 * last requested, while the list of locking objects belongs to the live wrapper. Wanting and
 * locking are kept apart, so a locked banner can return once its last lock is released. Without a
 * network the calls still update this state and log.
 */
#include "services/ads/AdNetworkAdsManagers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/Find.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"

// Only the four settings and two argument-free methods are exposed by name. The locks, the inited
// flag and the reward callback are state of the running game and stay out.
void AdNetworkAdsManagers::Reflect(engine::TypeInfo& t) {
  t.Field("adNetworkEventsPrefab", &AdNetworkAdsManagers::adNetworkEventsPrefab);
  t.Field("appKey", &AdNetworkAdsManagers::appKey);
  t.Field("autoRefetchWhileFetchFail", &AdNetworkAdsManagers::autoRefetchWhileFetchFail);
  t.Field("showDebugLog", &AdNetworkAdsManagers::showDebugLog);
  t.Method("FetchAds", &AdNetworkAdsManagers::FetchAds);
  t.Method("validateIntegration", &AdNetworkAdsManagers::validateIntegration);
}

// Setting firstInit to true again is what allows Instance() to create a wrapper anew. Locks,
// reward callback and log listeners are not touched here, because they belong to the instance.
void AdNetworkAdsManagers::ResetStatics() {
  isBannerWantShowNow = false;
  bannerLoaded = false;
  preBannerShowOptions = {};
  firstInit = true;
  instance_ = {};
}

engine::AdNetwork* AdNetworkAdsManagers::Network() { return engine::AdNetwork::Current(); }

AdNetworkAdsManagers* AdNetworkAdsManagers::Instance() {
  if (!instance_) {
    // A wrapper already present in the scene wins over the template, and finding one also uses up
    // the single creation attempt.
    if (auto* found = engine::FindObjectOfType<AdNetworkAdsManagers>()) {
      instance_ = engine::Ref<AdNetworkAdsManagers>(found);
      firstInit = false;
    }
  }
  if (!instance_ && firstInit) {
    // Cleared before loading, so a missing or unusable template is tried once and not on every
    // call, and a nested call made during Instantiate cannot start a second creation.
    firstInit = false;
    auto original = engine::Resources::Load<engine::Template>("AdNetworkAdsManagers", true);
    engine::GameObject* object = original ? engine::Instantiate(original) : nullptr;
    AdNetworkAdsManagers* wrapper = object ? object->GetComponent<AdNetworkAdsManagers>() : nullptr;
    if (!wrapper) {
      engine::Log::Warning("AdNetworkAdsManagers: no template \"AdNetworkAdsManagers\"; adverts stay off");
      if (object) engine::Destroy(object);
    } else if (!wrapper->IsDestroyPending()) {
      // A wrapper that InitAdNetwork has already marked for destruction as a duplicate is not
      // adopted.
      instance_ = engine::Ref<AdNetworkAdsManagers>(wrapper);
    }
  }
  if (instance_) instance_->gameObject()->SetName("AdNetworkAdsManagers");
  return instance_.Get();
}

// InitAdNetwork goes first so that the event handlers are in place before the fetches whose
// results they receive.
void AdNetworkAdsManagers::Awake() {
  InitAdNetwork();
  FetchIntrstitialAd();
  FetchBannerAd();
}

void AdNetworkAdsManagers::OnApplicationPause(bool paused) {
  Append(std::string("OnApplicationPause : ") + (paused ? "True" : "False"));
  if (engine::AdNetwork* network = Network()) network->OnApplicationPause(paused);
}

// Keeps one wrapper alive: a second one destroys its own game object and leaves the first in
// charge. Call it once per wrapper, since a repeat call on an initialised one takes the same
// branch.
void AdNetworkAdsManagers::InitAdNetwork() {
  if (inited || (instance_ && instance_.Get() != this)) {
    engine::Destroy(gameObject());
    return;
  }
  inited = true;
  instance_ = engine::Ref<AdNetworkAdsManagers>(this);
  engine::KeepAcrossLoads(gameObject());
  if (adNetworkEventsPrefab) engine::Instantiate(adNetworkEventsPrefab, transform());
  engine::AdNetwork* network = Network();
  // The wrapper stays registered and kept across scenes even without a network, so locks and
  // banner wishes are still recorded.
  if (!network) return;
  network->SetClientSideCallbacks(true);
  Append("Engine version " + engine::Runtime::Current().GetDevice().Version() + ", initialising the advert network");
  network->Init(appKey, {"rewardedvideo", "interstitial", "banner"});
  Subscribe();
  if (showDebugLog) network->SetAdaptersDebug(true);
}

// Needs a current network, as it dereferences it without a check; InitAdNetwork returns early when
// there is none.
void AdNetworkAdsManagers::Subscribe() {
  engine::AdNetwork& n = *Network();
  auto error = [](const char* head, const engine::AdError& e) {
    return std::string(head) + std::to_string(e.code) + ", description : " + e.description;
  };
  n.bannerLoaded.Subscribe(this, [this] {
    Append("BannerAdLoadedEvent:" + GetOptionsInfo(preBannerShowOptions));
    bannerLoaded = true;
    // The load may finish after an object has locked the banner, so it is hidden again on arrival.
    if (CheckIsLockBanner()) Network()->HideBanner();
  });
  n.bannerLoadFailed.Subscribe(this, [this, error](engine::AdError e) {
    Append(error("BannerAdLoadFailedEvent, code: ", e));
    // Must be cleared before the refetch, because FetchBannerAd returns at once while the banner
    // counts as loaded.
    bannerLoaded = false;
    if (autoRefetchWhileFetchFail) FetchBannerAd();
  });
  n.bannerClicked.Subscribe(this, [this] { Append("BannerAdClickedEvent"); });
  n.bannerScreenPresented.Subscribe(this, [this] { Append("BannerAdScreenPresentedEvent"); });
  n.bannerScreenDismissed.Subscribe(this, [this] { Append("BannerAdScreenDismissedEvent"); });
  n.bannerLeftApplication.Subscribe(this, [this] { Append("BannerAdLeftApplicationEvent"); });
  n.interstitialReady.Subscribe(this, [this] { Append("InterstitialAdReadyEvent"); });
  n.interstitialShowSucceeded.Subscribe(this, [this] { Append("InterstitialAdShowSucceededEvent"); });
  n.interstitialShowFailed.Subscribe(this, [this, error](engine::AdError e) {
    Append(error("InterstitialAdShowFailEvent, code :  ", e));
    // A failed show or a close requests the next interstitial regardless of
    // autoRefetchWhileFetchFail; that setting governs only failed loads.
    FetchIntrstitialAd();
  });
  n.interstitialClicked.Subscribe(this, [this] { Append("InterstitialAdClickedEvent"); });
  n.interstitialLoadFailed.Subscribe(this, [this, error](engine::AdError e) {
    Append(error("InterstitialAdLoadFailedEvent, code: ", e));
    if (autoRefetchWhileFetchFail) FetchIntrstitialAd();
  });
  n.interstitialOpened.Subscribe(this, [this] { Append("InterstitialAdOpenedEvent"); });
  n.interstitialClosed.Subscribe(this, [this] {
    Append("InterstitialAdClosedEvent");
    FetchIntrstitialAd();
  });
  n.rewardedVideoRewarded.Subscribe(this, [this](engine::AdPlacement p) {
    Append("RewardedVideoAdRewardedEvent, amount = " + std::to_string(p.rewardAmount) + " name = " + p.rewardName);
    // The reward is paid on this event alone; the closed and ended events are just logged.
    CompleteRewardVideo();
  });
  n.rewardedVideoShowFailed.Subscribe(
      this, [this, error](engine::AdError e) { Append(error("RewardedVideoAdShowFailedEvent, code :  ", e)); });
  n.rewardedVideoClicked.Subscribe(
      this, [this](engine::AdPlacement p) { Append("RewardedVideoAdClickedEvent, name = " + p.rewardName); });
  n.rewardedVideoOpened.Subscribe(this, [this] { Append("RewardedVideoAdOpenedEvent"); });
  n.rewardedVideoClosed.Subscribe(this, [this] { Append("RewardedVideoAdClosedEvent"); });
  n.rewardedVideoStarted.Subscribe(this, [this] { Append("RewardedVideoAdStartedEvent"); });
  n.rewardedVideoEnded.Subscribe(this, [this] { Append("RewardedVideoAdEndedEvent"); });
  n.rewardedVideoAvailabilityChanged.Subscribe(this, [this](bool value) {
    Append(std::string("RewardedVideoAvailabilityChangedEvent, value = ") + (value ? "True" : "False"));
  });
}

void AdNetworkAdsManagers::FetchAds() {
  FetchIntrstitialAd();
  FetchBannerAd();
}

void AdNetworkAdsManagers::validateIntegration() {
  Append("validateIntegration: the advert network's integration check");
  if (engine::AdNetwork* network = Network()) network->ValidateIntegration();
}

void AdNetworkAdsManagers::FetchIntrstitialAd() {
  Append("Fetch IntrstitialAd");
  if (engine::AdNetwork* network = Network()) network->LoadInterstitial();
}

// When nothing is ready this call shows nothing and requests an advert for a later call.
void AdNetworkAdsManagers::ShowInterstitialAds() {
  Append("ShowInterstitialAds");
  engine::AdNetwork* network = Network();
  if (network && network->IsInterstitialReady()) network->ShowInterstitial();
  else FetchIntrstitialAd();
}

bool AdNetworkAdsManagers::IsInterstitialAdReady() {
  // Instance() may create the wrapper, so merely asking for readiness can start the network.
  if (!Instance()) return false;
  engine::AdNetwork* network = Network();
  return network && network->IsInterstitialReady();
}

void AdNetworkAdsManagers::ShowInterstitialHouseAd() { Append("ShowInterstitialHouseAd"); }

void AdNetworkAdsManagers::ShowRewardAd(std::function<void()> rewardCallback) {
  // There is one slot, so a new request replaces a callback still waiting.
  rewardVideoCompleteCallBack = std::move(rewardCallback);
  engine::AdNetwork* network = Network();
  const bool ready = network && network->IsRewardedVideoAvailable();
  Append(std::string("ShowRewardVideo : ") + (ready ? "True" : "False"));
  if (ready) network->ShowRewardedVideo();
}

bool AdNetworkAdsManagers::IsRewardAdReady() {
  if (!Instance()) return false;
  engine::AdNetwork* network = Network();
  return network && network->IsRewardedVideoAvailable();
}

// Emptying the slot means a repeated reward event does not pay twice; with no callback stored the
// event is only logged.
void AdNetworkAdsManagers::CompleteRewardVideo() {
  Append("ShowRewardVideo : Complete  ");
  if (rewardVideoCompleteCallBack) {
    // Cleared first: the callback may start the next video.
    auto callback = std::move(rewardVideoCompleteCallBack);
    rewardVideoCompleteCallBack = nullptr;
    callback();
  }
}

// Null options mean the last ones requested. With TOP and SmartBanner loaded, asking for BOTTOM
// and Banner destroys the strip, stores the new options and loads again; once that has loaded, the
// same request only displays it. A banner that has not finished loading is requested afresh even
// when the options match.
void AdNetworkAdsManagers::ShowBannerAd(const BannerShowOptions* options) {
  isBannerWantShowNow = true;
  const BannerShowOptions wanted = options ? *options : preBannerShowOptions;
  Append("Show Banner Ad:" + GetOptionsInfo(wanted));
  engine::AdNetwork* network = Network();
  if (bannerLoaded && wanted == preBannerShowOptions) {
    if (network) network->DisplayBanner();
  } else {
    Append(std::string("DestroyBannerAd To Reload:Banner Loaded ") + (bannerLoaded ? "True" : "False") +
           " --> PreOption :" + GetOptionsInfo(preBannerShowOptions) + " --> now Option " + GetOptionsInfo(wanted));
    if (network) network->DestroyBanner();
    // Flag and options are set before LoadBanner, so an event raised during that call is not
    // overwritten afterwards.
    bannerLoaded = false;
    preBannerShowOptions = wanted;
    if (network) network->LoadBanner(wanted.GetBannerSize(), wanted.GetBannerPlace());
  }
  // The wish stays true while the strip is hidden, which lets UnLockBanner bring it back.
  if (CheckIsLockBanner() && network) network->HideBanner();
}

// Leaves bannerLoaded alone, so the next show with equal options needs no reload; DestroyBannerAd
// clears it and forces one.
void AdNetworkAdsManagers::HideBannerAd() {
  isBannerWantShowNow = false;
  Append("HideBannerAd:");
  if (engine::AdNetwork* network = Network()) network->HideBanner();
}

void AdNetworkAdsManagers::DestroyBannerAd() {
  Append("DestroyBannerAd:");
  isBannerWantShowNow = false;
  bannerLoaded = false;
  if (engine::AdNetwork* network = Network()) network->DestroyBanner();
}

void AdNetworkAdsManagers::LoadBanner(const BannerShowOptions* options, bool hide) {
  ShowBannerAd(options);
  if (hide) HideBannerAd();
}

void AdNetworkAdsManagers::FetchBannerAd() {
  Append("Fetch FetchBannerAd");
  if (IsBannerAdReady(preBannerShowOptions)) return;
  // Saved first because ShowBannerAd sets the wish to true. At startup it is false, so the banner
  // is requested and then hidden, and the wish ends false again.
  const bool wanted = isBannerWantShowNow;
  ShowBannerAd(nullptr);
  if (!wanted) HideBannerAd();
}

bool AdNetworkAdsManagers::CheckIsLockBanner() {
  AdNetworkAdsManagers* wrapper = instance_.Get();
  if (!wrapper) return false;
  auto& items = wrapper->lockBannerItems;
  // An object destroyed without unlocking would otherwise hold the banner back for good.
  items.erase(std::remove_if(items.begin(), items.end(), [](const auto& item) { return !item; }), items.end());
  return !items.empty();
}

void AdNetworkAdsManagers::LockBanner(engine::GameObject* item) {
  AdNetworkAdsManagers* wrapper = instance_.Get();
  if (!wrapper || !item) return;
  auto& items = wrapper->lockBannerItems;
  // Locks are not counted: an object that locks twice holds one entry and needs one unlock.
  if (std::find(items.begin(), items.end(), engine::Ref<engine::GameObject>(item)) != items.end()) return;
  if (engine::AdNetwork* network = Network()) network->HideBanner();
  items.emplace_back(item);
}

void AdNetworkAdsManagers::UnLockBanner(engine::GameObject* item) {
  AdNetworkAdsManagers* wrapper = instance_.Get();
  if (!wrapper || !item) return;
  auto& items = wrapper->lockBannerItems;
  auto at = std::find(items.begin(), items.end(), engine::Ref<engine::GameObject>(item));
  if (at == items.end()) return;
  items.erase(at);
  // With A and B both locking, releasing A changes nothing on screen; releasing B shows the banner
  // if it is still wanted.
  if (isBannerWantShowNow && items.empty()) wrapper->ShowBannerAd();
}

// True when this object is the sole entry holding back a wanted banner, so unlocking it would show
// the banner.
bool AdNetworkAdsManagers::IsWaitingBySpecialItem(engine::GameObject* item) {
  AdNetworkAdsManagers* wrapper = instance_.Get();
  if (!wrapper || !isBannerWantShowNow || !item) return false;
  const auto& items = wrapper->lockBannerItems;
  return items.size() == 1 && items.front().Get() == item;
}

std::string AdNetworkAdsManagers::GetOptionsInfo(const BannerShowOptions& options) {
  return engine::Strings::Format("{0},{1}", engine::EnumName(options.Position), engine::EnumName(options.Size));
}

void AdNetworkAdsManagers::Append(const std::string& text) {
  // Turning showDebugLog off silences the additionLogInfo listeners as well as the log.
  if (!showDebugLog) return;
  const std::string line = engine::Strings::Format("{0}.{1} --> Time:{2}", "AdNetworkAdsManagers", text,
                                          engine::Time::realtimeSinceStartup());
  engine::Log::Info(line);
  if (additionLogInfo.Count()) additionLogInfo.Invoke(line);
}
