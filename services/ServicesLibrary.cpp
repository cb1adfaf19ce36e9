/*
 * Makes the services layer known to the engine in a single guarded call. It first registers the
 * libraries it builds on, then its own component types for adverts, analytics, rating prompts,
 * message boxes and demos. After that it connects the HUD's offer reporting to analytics, and last
 * it hands the runtime the functions that clear the static state these classes hold. A component
 * added to this layer needs its own RegisterType line, and a reset entry too if it keeps anything
 * in statics.
 */
#include "services/ServicesLibrary.h"

#include <mutex>

#include "core/scenes/CoreScenesLibrary.h"
#include "engine/ads/AdsLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "hud/panels/HudPanelsLibrary.h"
#include "promotion/PromotionLibrary.h"
#include "services/RatemeLevelHandler.h"
#include "services/ads/AdNetworkAdsManagers.h"
#include "services/ads/BannerToggler.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/ads/SDKManager.h"
#include "services/ads/WatchAdToUnlockItem.h"
#include "services/ads/WatchAdButtonWithTwoStates.h"
#include "services/ads/WatchAdWitchTwoStates_FlyReward.h"
#include "services/ads/RewardWatchAdButton.h"
#include "services/ads/RewardWatchAdButtonItem.h"
#include "services/ads/WatchADsGetRewardNoWait.h"
#include "services/ads/WatchADsToSkipLevel.h"
#include "services/ads/WatchADGainCoin.h"
#include "services/ads/WatchAdGetRewardButtonEffect.h"
#include "services/ads/ShopWacthAd.h"
#include "services/ads/WatchAdGetReward.h"
#include "services/ads/WatchAdUnLock.h"
#include "services/analytics/AnalyticsBackendSington.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/KeepAnalyticsTrackerSingle.h"
#include "services/shell/AdsTestDemo.h"
#include "services/shell/AppVersionAction.h"
#include "services/shell/CheckExitGame.h"
#include "services/shell/ExitGame.h"
#include "services/shell/InterstitialAdStateButton.h"
#include "services/shell/LogApplicationPath.h"
#include "services/shell/MyAppStart.h"
#include "services/shell/LinkButtons.h"
#include "services/shell/MessageBox.h"
#include "services/shell/MessageBoxDemo.h"
#include "services/shell/MedaiPlayerTestDemo.h"
#include "services/shell/RateUsManager.h"
#include "services/shell/RatemeButton.h"
#include "services/shell/StarButton.h"
#include "services/shell/StarHandler.h"
#include "services/shell/NoADAvailable.h"
#include "services/shell/SDKBannarTest.h"
#include "services/shell/SDKDemoScene.h"
#include "services/shell/ScreenSleepManager.h"
#include "services/shell/SplashScreen.h"
#include "ui/controls/UiControlsLibrary.h"
#include "ui/widget/UpperLinks.h"

void RegisterServicesLibrary() {
  static std::once_flag once;
  // The flag lets repeated or concurrent callers through without registering twice or adding the
  // resets a second time; a concurrent caller waits until the first has finished. If the body
  // throws, the flag stays unset and the next call runs the whole body again from its first line.
  std::call_once(once, [] {
    // These calls come before the types below, so the lower libraries have been registered by the
    // time this layer adds to them and sets the hook on UpperLinks.
    RegisterCoreScenesLibrary();
    RegisterHudPanelsLibrary();
    RegisterUiControlsLibrary();
    RegisterPromotionLibrary();
    engine::RegisterAdsLibrary();
    engine::RegisterType<RatemeLevelHandler>();
    engine::RegisterType<SDKManager>();
    engine::RegisterType<AdNetworkAdsManagers>();
    engine::RegisterType<SDKBannerAdComponent>();
    engine::RegisterType<BannerToggler>();
    engine::RegisterType<WatchAdToUnlockItem>();
    engine::RegisterType<WatchAdButtonWithTwoStates>();
    engine::RegisterType<WatchAdWitchTwoStates_FlyReward>();
    engine::RegisterType<RewardWatchAdButton>();
    engine::RegisterType<RewardWatchAdButtonItem>();
    engine::RegisterType<WatchADsGetRewardNoWait>();
    engine::RegisterType<WatchADsToSkipLevel>();
    engine::RegisterType<WatchADGainCoin>();
    engine::RegisterType<WatchAdGetRewardButtonEffect>();
    engine::RegisterType<ShopWacthAd>();
    engine::RegisterType<WatchAdGetReward>();
    engine::RegisterType<WatchAdUnLock>();
    engine::RegisterType<AnalyticsEvent>();
    engine::RegisterType<AnalyticsBackendSington>();
    engine::RegisterType<KeepAnalyticsTrackerSingle>();
    engine::RegisterType<SplashScreen>();
    engine::RegisterType<CheckExitGame>();
    engine::RegisterType<ExitGame>();
    engine::RegisterType<ScreenSleepManager>();
    engine::RegisterType<AppVersionAction>();
    engine::RegisterType<InterstitialAdStateButton>();
    engine::RegisterType<NoADAvailable>();
    engine::RegisterType<AdsTestDemo>();
    engine::RegisterType<SDKBannarTest>();
    engine::RegisterType<SDKDemoScene>();
    engine::RegisterType<MyAppStart>();
    engine::RegisterType<LogApplicationPath>();
    engine::RegisterType<MessageBox>();
    engine::RegisterType<Talvex::Rateme::StarHandler>();
    engine::RegisterType<Talvex::Rateme::StarButton>();
    engine::RegisterType<RatemeButton>();
    engine::RegisterType<RateUsManager>();
    engine::RegisterType<RateUsSingleton>();
    engine::RegisterType<RateUsExample>();
    engine::RegisterType<OpenApp>();
    engine::RegisterType<FaceBookButton>();
    engine::RegisterType<TwitterButton>();
    engine::RegisterType<FillInfo>();
    engine::RegisterType<MessageBoxDemo>();
    engine::RegisterType<MedaiPlayerTestDemo>();
    SDKManager::RegisterLinks();
    // The HUD's offers report their showing through the analytics above them.
    UpperLinks::Get().logItemShowEvent = [](const std::string& itemType) { AnalyticsEvent::LogItemShowEvent(itemType); };
    // Static members outlive the objects they point to, so each class here supplies a function
    // that puts its statics back to their starting values. RatemeLevelHandler, for example,
    // empties its instance reference. AdNetworkAdsManagers also sets firstInit back to true;
    // without that, Instance() would not build a wrapper from the template a second time in the
    // same process.
    engine::Runtime::AddStaticReset(&SDKManager::ResetStatics);
    engine::Runtime::AddStaticReset(&AdNetworkAdsManagers::ResetStatics);
    engine::Runtime::AddStaticReset(&AnalyticsBackendSington::ResetStatics);
    engine::Runtime::AddStaticReset(&KeepAnalyticsTrackerSingle::ResetStatics);
    engine::Runtime::AddStaticReset(&WatchAdToUnlockItem::ResetStatics);
    engine::Runtime::AddStaticReset(&RatemeLevelHandler::ResetStatics);
    engine::Runtime::AddStaticReset(&MessageBox::ResetStatics);
    engine::Runtime::AddStaticReset(&RateUsSingleton::ResetStatics);
    engine::Runtime::AddStaticReset(&ScreenSleepManager::ResetStatics);
    engine::Runtime::AddStaticReset(&SDKDemoScene::ResetStatics);
    // Only this one flag needs clearing, so a small lambda does it in place of a ResetStatics
    // function. It captures nothing and touches only static state, so it can run when no banner
    // component exists.
    engine::Runtime::AddStaticReset([] { SDKBannerAdComponent::hasInitAds = false; });
  });
}
