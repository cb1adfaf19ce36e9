/*
 * Connects a test panel's toggles and buttons to the advert facade and the network wrapper. Start
 * finds the wrapper, copies the current settings into the toggles and subscribes to the wrapper's
 * log lines, which Append writes to the console until OnDisable ends the subscription. Toggle
 * handlers write straight into the wrapper's or facade's fields, and the button handlers pass the
 * request on.
 */
#include "services/shell/AdsTestDemo.h"

#include "engine/ads/AdNetwork.h"
#include "services/ads/SDKManager.h"

void AdsTestDemo::Reflect(engine::TypeInfo& t) {
  t.Field("console", &AdsTestDemo::console);
  t.Field("manager", &AdsTestDemo::manager);
  t.Field("adNetworkDebugLog", &AdsTestDemo::adNetworkDebugLog);
  t.Field("autoRefetch", &AdsTestDemo::autoRefetch);
  t.Field("showHouseadWhileNoAds", &AdsTestDemo::showHouseadWhileNoAds);
  t.Method("ToggleAutoFetch", &AdsTestDemo::ToggleAutoFetch);
  t.Method("ToggleShowHouseAdsWhileNoInterstitialAd", &AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd);
  t.Method("ToggleAdNetworkDebug", &AdsTestDemo::ToggleAdNetworkDebug);
  t.Method("ValidateIntegration", &AdsTestDemo::ValidateIntegration);
  t.Method("FetchAds", &AdsTestDemo::FetchAds);
  t.Method("ShowBannerAd", &AdsTestDemo::ShowBannerAd);
  t.Method("DisplayBanenrWithoutLoad", &AdsTestDemo::DisplayBanenrWithoutLoad);
  t.Method("LoadBannerAd", &AdsTestDemo::LoadBannerAd);
  t.Method("HideBannerAd", &AdsTestDemo::HideBannerAd);
  t.Method("DestoryBanner", &AdsTestDemo::DestoryBanner);
  t.Method("ShowInterstitialAd", &AdsTestDemo::ShowInterstitialAd);
  t.Method("ShowInterstitialHouseAd", &AdsTestDemo::ShowInterstitialHouseAd);
  t.Method("ShowRewardVideo", &AdsTestDemo::ShowRewardVideo);
}

void AdsTestDemo::Start() {
  // A manager set in the scene is kept; the shared instance only fills an empty reference.
  if (!manager) manager = engine::Ref<AdNetworkAdsManagers>(AdNetworkAdsManagers::Instance());
  AdNetworkAdsManagers* wrapper = manager.Get();
  SDKManager* facade = SDKManager::Instance();
  // Set without notifying, so that filling the panel does not run its own toggle handlers.
  if (adNetworkDebugLog && wrapper) adNetworkDebugLog->SetIsOnWithoutNotify(wrapper->showDebugLog);
  if (autoRefetch && wrapper) autoRefetch->SetIsOnWithoutNotify(wrapper->autoRefetchWhileFetchFail);
  if (showHouseadWhileNoAds && facade) showHouseadWhileNoAds->SetIsOnWithoutNotify(facade->showHouseAdWhileNoInterstitialAds);
  if (wrapper) listener_ = wrapper->additionLogInfo.Subscribe(this, [this](std::string line) { Append(line); });
}

void AdsTestDemo::OnDisable() {
  // The callback holds this object's address, so it has to be removed here. The zero stored
  // afterwards makes a second call do nothing.
  if (manager && listener_) manager->additionLogInfo.Unsubscribe(listener_);
  listener_ = 0;
}

void AdsTestDemo::ToggleAutoFetch(bool value) {
  if (manager) manager->autoRefetchWhileFetchFail = value;
}

void AdsTestDemo::ToggleShowHouseAdsWhileNoInterstitialAd(bool value) {
  if (SDKManager* facade = SDKManager::Instance()) facade->showHouseAdWhileNoInterstitialAds = value;
}

void AdsTestDemo::ToggleAdNetworkDebug(bool value) {
  // An unchanged value stops here, so the adapters are told only of a real change. The wrapper's
  // field is set even when there is no current network.
  if (!manager || manager->showDebugLog == value) return;
  manager->showDebugLog = value;
  if (engine::AdNetwork* network = engine::AdNetwork::Current()) network->SetAdaptersDebug(value);
}

void AdsTestDemo::ValidateIntegration() {
  if (manager) manager->validateIntegration();
}
void AdsTestDemo::FetchAds() {
  if (manager) manager->FetchAds();
}
void AdsTestDemo::ShowBannerAd() { SDKManager::ShowBannerAd(nullptr); }
void AdsTestDemo::LoadBannerAd(bool) {
  SDKManager::LoadBannerAd(AdNetworkAdsManagers::preBannerShowOptions, false);
}
void AdsTestDemo::HideBannerAd() { SDKManager::HideBannerAd(); }
void AdsTestDemo::DestoryBanner() { SDKManager::DestroyBannerAd(); }
void AdsTestDemo::ShowInterstitialAd() { SDKManager::ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd); }
void AdsTestDemo::ShowInterstitialHouseAd() {
  SDKManager::ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}
// The panel passes itself as the caller; its OnRewardAdCompleted writes a line to the console.
void AdsTestDemo::ShowRewardVideo() { SDKManager::WatchRewardAd(this); }

void AdsTestDemo::Append(const std::string& text) {
  // The number is the message count before this line is added, so an empty console starts with
  // "0--> ". Without a console the text is dropped.
  if (console) console->Append(std::to_string(console->messages.size()) + "--> " + text);
}
