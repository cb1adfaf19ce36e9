/*
 * Routes advert requests to the network wrapper (AdNetworkAdsManagers) or to the house promotions
 * (VorbelManagers), after checking the facade and, for showing and loading, the stored banner and
 * interstitial switches. Awake claims the single instance, reads the switches and starts the
 * services; the static operations then reach it through Live. Rewarded videos come back through a
 * remembered target component. Banners are settled once per frame: Update weighs the network
 * banner's state, the locks and the special item, and shows or hides the house banner accordingly.
 */
#include "services/ads/SDKManager.h"

#include "core/hub/IAdvertFacade.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/Find.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/game/PromotionLinks.h"
#include "promotion/library/VorbelManagers.h"
#include "services/ads/AdNetworkAdsManagers.h"
#include "services/ads/SDKBannerAdComponent.h"
#include "services/analytics/AnalyticsBackendSington.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/shell/AppVersionAction.h"

namespace {
using Type = SDKManager::InterstitialAdsType;

std::string Now() { return engine::Strings::ToString(engine::Time::time()); }

// The facade as the HUD, the menus and the promotion library reach it.
class FacadeLinks final : public IAdvertFacade, public PromotionLinks {
 public:
  bool IsRewardAdReady() override { return SDKManager::IsRewardAdReady(); }
  void WatchRewardAd(SDKComponent* target) override { SDKManager::WatchRewardAd(target); }
  void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) override {
    SDKManager::OpenMoreGames(publisherPageFlag, dialogType, keyWrod);
  }
  bool CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) override {
    return SDKManager::CheckMoreGameHadLoadPromot(dialogType);
  }
};
}  // namespace

void SDKManager::Reflect(engine::TypeInfo& t) {
  t.Field("showHouseAdWhileNoInterstitialAds", &SDKManager::showHouseAdWhileNoInterstitialAds);
  t.Field("isAdsBannerOpen", &SDKManager::isAdsBannerOpen);
  t.Field("isAdsInterstitialOpen", &SDKManager::isAdsInterstitialOpen);
  t.Field("publisherInfos", &SDKManager::publisherInfos);
  t.Field("appInfos", &SDKManager::appInfos);
  t.Method("CloseAdsBannerAllTheTime", &SDKManager::CloseAdsBannerAllTheTime);
  t.Method("OpenAdsBannerAllTheTime", &SDKManager::OpenAdsBannerAllTheTime);
  t.Method("CloseAdsInterstitialAllTheTime", &SDKManager::CloseAdsInterstitialAllTheTime);
  t.Method("OpenAdsInterstitialAllTheTime", &SDKManager::OpenAdsInterstitialAllTheTime);
}

// Puts the creation state back to that of a fresh run. Without firstInit set to true again,
// Instance() would stay null after a destroyed facade; clearing the names lets each operation warn
// once more.
void SDKManager::ResetStatics() {
  instance = {};
  firstInit = true;
  warned.clear();
}

void SDKManager::RegisterLinks() {
  // A function static, so the pointers registered below stay valid after this call returns. One
  // object serves both interfaces.
  static FacadeLinks links;
  IAdvertFacade::Register(&links);
  PromotionLinks::Register(&links);
}

// Tries three sources in order: the remembered reference, a component already in the scene, and
// creation. The last is open once per run and needs a current runtime.
SDKManager* SDKManager::Instance() {
  if (!instance) {
    if (auto* found = engine::FindObjectOfType<SDKManager>()) {
      instance = engine::Ref<SDKManager>(found);
      firstInit = false;
    }
  }
  if (!instance && firstInit && engine::Runtime::TryCurrent()) {
    // Cleared before the object is made, so a call arriving during creation cannot start a second
    // one. It stays false afterwards, which is why a destroyed facade is not rebuilt.
    firstInit = false;
    engine::GameObject* object = nullptr;
    if (auto original = engine::Resources::Load<engine::Template>("SDKManager", true))
      object = engine::Instantiate(original);
    // Without a template the facade stands bare: no publisher or app configuration.
    if (!object) object = engine::GameObject::Create("SDKManager");
    // The template may already carry the component, and a second one would be treated as a
    // duplicate by Awake. The instance is not assigned here: Awake does that, so the return value
    // relies on Awake having run by now.
    if (!object->GetComponent<SDKManager>()) object->AddComponent<SDKManager>();
    object->SetName("SDKManager");
  }
  return instance.Get();
}

SDKManager* SDKManager::Live(const char* operation) {
  SDKManager* facade = Instance();
  // The insertion succeeds the first time a name is seen, so a query polled each frame logs one
  // line. Overloads that pass the same name, such as the two IsBannerAdReady, share that one
  // warning.
  if (!facade && warned.insert(operation).second)
    engine::Log::Warning(std::string("SDKManager: no advert facade; ") + operation + " does nothing");
  return facade;
}

void SDKManager::Awake() {
  // A duplicate, for example one placed in a later scene, removes its whole object and leaves
  // before it touches the statics, the switches or the services.
  if (instance && instance.Get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  // Set before the steps below, so that code they run gets this object when it asks for
  // Instance().
  instance = engine::Ref<SDKManager>(this);
  firstInit = false;
  engine::KeepAcrossLoads(gameObject());
  InitAd();
  CheckRequireItems();
}

void SDKManager::InitAd() {
  // The stored choice wins and the field's configured value is the default. With the field true
  // and no stored key it stays true; a stored 0 turns it off.
  isAdsBannerOpen = engine::Preferences::GetInt("IsBannerOpen", isAdsBannerOpen ? 1 : 0) != 0;
  isAdsInterstitialOpen = engine::Preferences::GetInt("IsInterstitialOpen", isAdsInterstitialOpen ? 1 : 0) != 0;
}

// Runs once for the accepted facade, since a duplicate has already left Awake. The three results
// are not needed here, and AppVersionAction gets an object of its own.
void SDKManager::CheckRequireItems() {
  AnalyticsBackendSington::Sington();
  AdNetworkAdsManagers::Instance();
  VorbelManagers::Instance();
  engine::GameObject::Create("AppVersionAction")->AddComponent<AppVersionAction>();
}

// Without a special item this passes null, which CheckPromotBannerState takes as no forced house
// banner.
void SDKManager::Update() { CheckPromotBannerState(specialPromotBannerOptionBanenr.Get()); }

// ---- switches -------------------------------------------------------------------------------------------------

void SDKManager::CloseAdsBannerAllTheTime() {
  // Stored for the next run and set in the field for this one. No banner is closed here: the house
  // banner goes at the next Update, and the panels' components follow when FreashSDKComponents has
  // them read the switch again.
  engine::Preferences::SetInt("IsBannerOpen", 0);
  engine::Log::Info("SDKManager - CloseAdsBannerAllTheTime() Fired");
  isAdsBannerOpen = false;
}

void SDKManager::OpenAdsBannerAllTheTime() {
  engine::Preferences::SetInt("IsBannerOpen", 1);
  engine::Log::Info("SDKManager - OpenAdsBannerAllTheTime() Fired");
  isAdsBannerOpen = true;
}

void SDKManager::CloseAdsInterstitialAllTheTime() {
  engine::Preferences::SetInt("IsInterstitialOpen", 0);
  engine::Log::Info("SDKManager - CloseAdsInterstitialAllTheTime() Fired");
  isAdsInterstitialOpen = false;
}

void SDKManager::OpenAdsInterstitialAllTheTime() {
  engine::Preferences::SetInt("IsInterstitialOpen", 1);
  engine::Log::Info("SDKManager - OpenAdsInterstitialAllTheTime() Fired");
  isAdsInterstitialOpen = true;
}

void SDKManager::FreashSDKComponents() {
  // References are collected first because a FreashData call may destroy other components in the
  // list. Those then read as null and are skipped, and activity is tested when a component's turn
  // comes, not at collection.
  std::vector<engine::Ref<SDKComponent>> all;
  for (SDKComponent* c : engine::FindObjectsOfType<SDKComponent>()) all.emplace_back(c);
  for (auto& ref : all)
    if (SDKComponent* c = ref.Get(); c && c->gameObject()->activeInHierarchy()) c->FreashData();
}

// ---- readiness ------------------------------------------------------------------------------------------------

bool SDKManager::IsInterstitialAdReady() {
  // Live comes first in these queries, so without a facade the managers behind it are not asked.
  return Live("IsInterstitialAdReady") && AdNetworkAdsManagers::IsInterstitialAdReady();
}
bool SDKManager::IsInterstitialHouseAdReady() {
  return Live("IsInterstitialHouseAdReady") && VorbelManagers::IsPromotInterstitialReady();
}
bool SDKManager::IsFullScreenInterstitialHouseAdReady() {
  return Live("IsFullScreenInterstitialHouseAdReady") && VorbelManagers::IsPromotFullScreenInterstitialReady();
}
bool SDKManager::IsRewardAdReady() { return Live("IsRewardAdReady") && AdNetworkAdsManagers::IsRewardAdReady(); }
bool SDKManager::IsBannerAdReady() { return Live("IsBannerAdReady") && AdNetworkAdsManagers::IsBannerAdReady(); }
bool SDKManager::IsBannerAdReady(const BannerShowOptions& options) {
  return Live("IsBannerAdReady") && AdNetworkAdsManagers::IsBannerAdReady(options);
}

// ---- full-screen adverts --------------------------------------------------------------------------------------

void SDKManager::ShowInterstitialAdByCheckAllAdTypes(bool ignoreMoreGameList, const std::string& menuAnalyticsName,
                                                     bool allowUseRewardAdForInterstitial) {
  // Tries the sources in a fixed order and stops at the first that is ready: network interstitial,
  // more-games list (unless ignored), house interstitial, full-screen house interstitial and, if
  // allowed, a rewarded video. With just the full-screen house advert ready, the first three tests
  // fail and that one is shown.
  SDKManager* facade = Live("ShowInterstitialAdByCheckAllAdTypes");
  if (!facade) return;
  auto count = [&](const char* text) { AnalyticsEvent::LogEventCount(menuAnalyticsName, text); };
  if (IsInterstitialAdReady()) {
    count("interstitial popup times {0}");
    // Detection is off in these calls because readiness has just been tested. With it on, the
    // random step in DetectTargetAdType could swap one house type for the other.
    ShowInterstitialAds(Type::InterstitialAd, false);
    return;
  }
  if (!ignoreMoreGameList) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    if (list && list->readyToShow()) {
      count("house-ad page popup times {0}");
      list->ShowAndCheckRightNow(nullptr, nullptr);
      return;
    }
  }
  if (IsInterstitialHouseAdReady()) {
    count("house interstitial popup times {0}");
    ShowInterstitialAds(Type::InterstitialHouseAd, false);
    return;
  }
  if (IsFullScreenInterstitialHouseAdReady()) {
    count("house interstitial popup times {0}");
    ShowInterstitialAds(Type::FullScreenInterstitialHouseAd, false);
    return;
  }
  if (allowUseRewardAdForInterstitial && IsRewardAdReady()) {
    count("reward interstitial popup times {0}");
    // A rewarded video standing in for an interstitial is an interstitial: switched off, it stays away too.
    if (facade->isAdsInterstitialOpen) WatchRewardAd(nullptr);
  }
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType) {
  SDKManager* facade = Live("ShowInterstitialAds");
  // The configured flag decides whether the type may be replaced by one that is ready.
  if (facade) ShowInterstitialAds(adType, facade->showHouseAdWhileNoInterstitialAds);
}

void SDKManager::ShowInterstitialAds(InterstitialAdsType adType, bool autoDetectAdStateAndChangeType) {
  SDKManager* facade = Live("ShowInterstitialAds");
  if (!facade) return;
  // Logged before the switch is tested, so a request that is then refused still leaves a trace.
  engine::Log::Info(engine::Strings::Format(
      "ShowInterstitialAds : {0} --> ad type :{1}, interstital Ad State: {2}, autoDetectAdStateAndChangeType:{3}, "
      "--> Time : {4}",
      facade->isAdsInterstitialOpen, engine::EnumName(adType), IsInterstitialAdReady(),
      autoDetectAdStateAndChangeType, engine::Time::time()));
  if (!facade->isAdsInterstitialOpen) return;
  // From here on adType is what gets shown, which may differ from what the caller asked for.
  if (autoDetectAdStateAndChangeType) adType = facade->DetectTargetAdType(adType);
  switch (adType) {
    case Type::InterstitialHouseAd:
      // House types need promotions enabled as well; the network type depends on the wrapper
      // alone. A house type picked by detection is still dropped here when promotions are off.
      if (VorbelManagers::enablePromot()) VorbelManagers::ShowInterstitialAds();
      break;
    case Type::FullScreenInterstitialHouseAd:
      if (VorbelManagers::enablePromot()) VorbelManagers::ShowFullScreenInterstitialAds();
      break;
    case Type::InterstitialAd:
      if (AdNetworkAdsManagers* wrapper = AdNetworkAdsManagers::Instance()) wrapper->ShowInterstitialAds();
      break;
  }
}

// Works in two steps: a ready type is chosen in an order that starts with the requested one, then
// two ready house types may be swapped at random. If nothing is ready the requested type comes
// back unchanged.
SDKManager::InterstitialAdsType SDKManager::DetectTargetAdType(InterstitialAdsType sourceAdType) {
  const bool n = IsInterstitialAdReady();
  const bool h = IsInterstitialHouseAdReady();
  const bool f = IsFullScreenInterstitialHouseAdReady();
  Type result = sourceAdType;
  switch (sourceAdType) {
    // A network request falls back to the house interstitial, then to the full-screen one. With n
    // and h false and f true the result is FullScreenInterstitialHouseAd.
    case Type::InterstitialAd:
      result = n ? Type::InterstitialAd : h ? Type::InterstitialHouseAd
             : f ? Type::FullScreenInterstitialHouseAd : Type::InterstitialAd;
      break;
    // House requests try the other house type before the network, so a promotion stays a promotion
    // where possible.
    case Type::InterstitialHouseAd:
      result = h ? Type::InterstitialHouseAd : f ? Type::FullScreenInterstitialHouseAd
             : n ? Type::InterstitialAd : Type::InterstitialHouseAd;
      break;
    case Type::FullScreenInterstitialHouseAd:
      result = f ? Type::FullScreenInterstitialHouseAd : h ? Type::InterstitialHouseAd
             : n ? Type::InterstitialAd : Type::FullScreenInterstitialHouseAd;
      break;
  }
  // A network result is left alone and needs no draw. With h and f both true and
  // InterstitialHouseAd chosen, a draw of 30 turns it into the full-screen type, while a draw of
  // 70 keeps it.
  if (result != Type::InterstitialAd && engine::Random::Range(0, 100) <= 50) {
    // The else matters: as two separate tests, the second would undo the swap made by the first.
    if (result == Type::FullScreenInterstitialHouseAd && h) result = Type::InterstitialHouseAd;
    else if (result == Type::InterstitialHouseAd && f) result = Type::FullScreenInterstitialHouseAd;
  }
  engine::Log::Info(engine::Strings::Format("DetectTargetAdType: Ad State {0}, {1}, {2}, SourceType{3}, TargetType {4} -- -> "
                                   "Time : {5}",
                                   n, h, f, engine::EnumName(sourceAdType), engine::EnumName(result),
                                   engine::Time::time()));
  return result;
}

bool SDKManager::GetPreLoadInterstitialAdsInfo(std::string&, std::string&) { return false; }

// ---- rewarded videos ------------------------------------------------------------------------------------------

void SDKManager::WatchRewardAd(SDKComponent* target) {
  SDKManager* facade = Live("WatchRewardAd");
  if (!facade) return;
  // Stored before the video is started, so even an immediate completion finds it. There is one
  // slot: a second request replaces the target of the first.
  facade->rewardResultMessTarget = engine::Ref<SDKComponent>(target);
  AdNetworkAdsManagers* wrapper = AdNetworkAdsManagers::Instance();
  if (!wrapper) return;
  // The callback holds a reference instead of a raw pointer because the facade may be destroyed
  // while the video runs; the completion is then dropped.
  engine::Ref<SDKManager> self(facade);
  wrapper->ShowRewardAd([self] {
    if (SDKManager* live = self.Get()) live->WatchRewardAdComplete();
  });
}

void SDKManager::WatchRewardAdComplete() {
  // The target can be gone by the time the video ends, for instance when its panel was destroyed
  // meanwhile. That case ends in the log, with no component called.
  if (SDKComponent* target = rewardResultMessTarget.Get()) target->OnRewardAdCompleted();
  else engine::Log::Error("Null Error rewardResultMessTarget " + Now());
}

// ---- banners --------------------------------------------------------------------------------------------------

void SDKManager::LoadBannerAd(const BannerShowOptions& options, bool hide) {
  SDKManager* facade = Live("LoadBannerAd");
  if (!facade) return;
  engine::Log::Info(engine::Strings::Format("LoadBannerAd : {0} --> Hide : {1} --> Time :{2}", facade->isAdsBannerOpen, hide,
                                   engine::Time::time()));
  // With banners switched off even a hidden load is refused, so nothing is prepared in the
  // background.
  if (!facade->isAdsBannerOpen) return;
  if (AdNetworkAdsManagers* wrapper = AdNetworkAdsManagers::Instance()) wrapper->LoadBanner(&options, hide);
}

void SDKManager::ShowBannerAd(const BannerShowOptions* options) {
  SDKManager* facade = Live("ShowBannerAd");
  if (!facade) return;
  engine::Log::Info("ShowBanner : " + engine::Strings::ToString(facade->isAdsBannerOpen) + "--> Time :" + Now());
  if (!facade->isAdsBannerOpen) return;
  if (AdNetworkAdsManagers* wrapper = AdNetworkAdsManagers::Instance()) wrapper->ShowBannerAd(options);
}

// Does not ask for the facade or the switch. SDKBannerAdComponent::FreashData closes the banner
// just when isAdsBannerOpen has become false, so a test of the switch here would leave the banner
// on screen.
void SDKManager::HideBannerAd() {
  engine::Log::Info("HideBannerAd : --> Time :" + Now());
  if (AdNetworkAdsManagers* wrapper = AdNetworkAdsManagers::UnSafeInstance()) wrapper->HideBannerAd();
}

// Free of the switch for the same reason as HideBannerAd.
void SDKManager::DestroyBannerAd() {
  engine::Log::Info("DestroyBannerAd : --> Time :" + Now());
  if (AdNetworkAdsManagers* wrapper = AdNetworkAdsManagers::UnSafeInstance()) wrapper->DestroyBannerAd();
}

// A lock covers both kinds of banner: the network one is locked under the item and the house one
// is hidden at once.
void SDKManager::LockBanner(engine::GameObject* item) {
  AdNetworkAdsManagers::LockBanner(item);
  VorbelManagers::HideBannerAd();
}

// Gives back the network lock and nothing more. Whether a house banner appears is decided by
// CheckPromotBannerState in the next Update.
void SDKManager::UnLockBanner(engine::GameObject* item) { AdNetworkAdsManagers::UnLockBanner(item); }

namespace {
std::string SpecialName(engine::GameObject* special) { return special ? special->name() : " null"; }
}  // namespace

void SDKManager::AddSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
  SDKManager* facade = Live("AddSpecialPromotBannerOptionComponent");
  if (!facade || !target) return;
  engine::Log::Info("AddSpecialPromotBannerOption " + engine::EnumName(target->promotBannerOption) +
                    " --> Pre Special" + SpecialName(facade->specialPromotBannerOptionBanenr.Get()) + " --> Time " +
                    Now());
  // A component with None leaves the current special item as it is. Among forcing components the
  // latest to load takes the slot.
  if (target->promotBannerOption != SDKBannerAdComponent::PromotBannerOption::None)
    facade->specialPromotBannerOptionBanenr = engine::Ref<engine::GameObject>(target->gameObject());
}

void SDKManager::RemoveSpecialPromotBannerOptionComponent(SDKBannerAdComponent* target) {
  SDKManager* facade = Live("RemoveSpecialPromotBannerOptionComponent");
  if (!facade || !target) return;
  engine::GameObject* special = facade->specialPromotBannerOptionBanenr.Get();
  engine::Log::Info("RemoveSpecialPromotBannerOption " + engine::EnumName(target->promotBannerOption) +
                    " --> Pre Special" + SpecialName(special) + " --> Time " + Now());
  // Just the holder may empty the slot. If panel A forces, then panel B, and A closes afterwards,
  // the slot still belongs to B.
  if (special && special == target->gameObject()) {
    // Unlocked before the slot is emptied: with a null item CheckPromotBannerState has no object
    // left to unlock, and the network banner would stay locked.
    UnLockBanner(special);
    facade->specialPromotBannerOptionBanenr = {};
  }
}

bool SDKManager::CheckBannerOptions(AdBannerPosition position, PromotBannerType size,
                                    PromotBannerShowOptions& promotBannerOption) {
  // Copies the wanted place and size into the options and returns true when they already matched,
  // the reverse of the local flag. A new position with the same size gives false.
  bool changed = false;
  // A position other than TOP counts as the bottom.
  const PromotBannerPosition house =
      position == AdBannerPosition::TOP ? PromotBannerPosition::Top : PromotBannerPosition::Botton;
  if (house != promotBannerOption.Position) promotBannerOption.Position = house, changed = true;
  if (size != promotBannerOption.Size) promotBannerOption.Size = size, changed = true;
  return !changed;
}

void SDKManager::CheckPromotBannerState(engine::GameObject* specialitem) {
  // Asks first whether a house banner is showing, so the frames without one make no hide call.
  auto hideHouse = [] {
    if (VorbelManagers::IsInShowingBanner()) VorbelManagers::HideBannerAd();
  };
  // Reads the reference directly, since this runs each frame: going through Live could create a
  // facade or log a warning.
  SDKManager* facade = instance.Get();
  if (!facade || !facade->isAdsBannerOpen || !AdNetworkAdsManagers::IsWantShowShowBanner()) return hideHouse();
  // While the network banner is still loading, the house banner may fill its place without a
  // special item or a lock. Once the wait is over, a house banner needs a special item that holds
  // the lock.
  if (!AdNetworkAdsManagers::IsWaitingLoadingBanner()) {
    if (!specialitem) return hideHouse();
    if (!VorbelManagers::IsPromotBannerReady()) {
      // There is no house banner to put in place, so the lock is released; otherwise it would hold
      // back the network banner for nothing.
      UnLockBanner(specialitem);
      return hideHouse();
    }
    // A free lock is taken for the special item. If others hold locks and this item is not among
    // those waited on, a panel wants the space clear and the house banner goes too. LockBanner
    // hides the house banner as well, but the test at the end can show it again in the same pass.
    if (!AdNetworkAdsManagers::HasLockByItems()) LockBanner(specialitem);
    else if (!AdNetworkAdsManagers::IsWaitingBySpecialItem(specialitem)) return hideHouse();
  }
  // This also writes the network banner's last place and size into the house options, so the
  // banner shown below uses them.
  const bool unchanged = CheckBannerOptions(AdNetworkAdsManagers::preBannerPosition(),
                                            AdNetworkAdsManagers::preBannerSize(), VorbelManagers::preBannerShowOptions);
  // Shows again after a change or when nothing is on screen, so a steady banner is not restarted
  // each frame. Readiness is tested here because the loading path above has not done so.
  if ((!unchanged || !VorbelManagers::IsInShowingBanner()) && VorbelManagers::IsPromotBannerReady())
    VorbelManagers::ShowBannerAd();
}

// ---- more games, links and rating -----------------------------------------------------------------------------

bool SDKManager::CheckMoreGameHadLoadPromot(MoreGameDialogType dialogType) {
  // The start-up list keeps its own readiness; the other dialogs depend on the game list of the
  // promotion manager.
  if (dialogType != MoreGameDialogType::SplashMoreGameList) return VorbelManagers::hasLoadPromotGameList();
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  return list && list->readyToShow();
}

void SDKManager::OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType, const std::string& keyWrod) {
  // An empty key word means the tap is not counted.
  if (!keyWrod.empty()) AnalyticsEvent::LogEventCount(keyWrod + " tap times {0}");
  // Falls back to the publisher page while no game list has been loaded, whichever dialog was
  // asked for.
  if (publisherPageFlag || !VorbelManagers::hasLoadPromotGameList()) GoToPublisherPage();
  else OpenGameList(dialogType);
}

void SDKManager::GoToPublisherPage() {
  SDKManager* facade = Live("GoToPublisherPage");
  if (!facade) return;
  // The promoted page needs both an account address and enabled promotions. If either is missing,
  // the page configured in PublisherInfos is opened instead.
  if (VorbelManagers::promotFlag.account_url.empty() || !VorbelManagers::enablePromot()) {
    if (PublisherInfos* infos = facade->publisherInfos.Get()) infos->GoToPublisherPage();
    else engine::Log::Warning("SDKManager: no PublisherInfos on the facade; no publisher page to open");
  } else {
    VorbelManagers::OpenPromotMoreGames(true);
  }
}

void SDKManager::OpenGameList(MoreGameDialogType dialogType) {
  engine::Log::Info("OpenGameList");
  // With promotions off the call ends here and no publisher page is opened in its place.
  if (!VorbelManagers::enablePromot()) return;
  if (dialogType != MoreGameDialogType::SplashMoreGameList) {
    VorbelManagers::OpenPromotMoreGames(false);
  } else if (PromotMoreGamesList* list = PromotMoreGamesList::Instance()) {
    // The callback calls a static method and captures nothing, so it stays valid if the facade
    // goes before the list uses it.
    list->ShowAndCheck(nullptr, [] { GoToPublisherPage(); }, false);
  } else {
    GoToPublisherPage();  // no list to show: its fail path
  }
}

void SDKManager::OpenTwitter() {
  // Logged before the facade is looked up, so the tap is recorded even when there is no page to
  // open.
  AnalyticsEvent::LogEventName("OpenTwitterWebsite");
  SDKManager* facade = Live("OpenTwitter");
  if (facade && facade->publisherInfos) facade->publisherInfos->OpenTwitterWebsite();
}

void SDKManager::OpenFacebook() {
  AnalyticsEvent::LogEventName("OpenFacebookWebsite");
  SDKManager* facade = Live("OpenFacebook");
  if (facade && facade->publisherInfos) facade->publisherInfos->OpenFacebookWebsite();
}

void SDKManager::ShowGameRatePage() {
  SDKManager* facade = Live("ShowGameRatePage");
  AppInfos* infos = facade ? facade->appInfos.Get() : nullptr;
  // The app configuration is required on both paths, so without it a promoted game address opens
  // nothing either.
  if (!infos) return;
  if (VorbelManagers::promotFlag.game_url.empty()) {
    infos->ShowGameRatePage();
  } else {
    // The promoted page is opened by VorbelManagers, outside AppInfos, so rating is marked as
    // disabled here first.
    infos->IsRatemeDisabled(true);
    VorbelManagers::OpenGameMarketPage();
  }
}

std::string SDKManager::GetGameMarketUrl() {
  // The promoted address comes first and needs no facade. The configured one is the fallback, and
  // an empty string means neither is available.
  if (!VorbelManagers::promotFlag.game_url.empty()) return VorbelManagers::promotFlag.game_url;
  SDKManager* facade = Live("GetGameMarketUrl");
  return facade && facade->appInfos ? facade->appInfos->GetGameMarketUrl() : std::string();
}

bool SDKManager::IsRatemeDisabled() {
  SDKManager* facade = Live("IsRatemeDisabled");
  // Without app configuration this answers false, so a caller cannot tell that apart from rating
  // still being enabled.
  return facade && facade->appInfos && facade->appInfos->IsRatemeDisabled();
}

void SDKManager::ResetRateme() {
  SDKManager* facade = Live("ResetRateme");
  if (facade && facade->appInfos) facade->appInfos->ResetRateme();
}
