/*
 * Wires test controls to the promotion manager, the banner component, the start-up list and the
 * advert facade. Start takes the manager and, a second later, InitItems fills the controls with
 * current values and attaches listeners. A changed control then writes its value into the manager
 * or the banner's ShowOption, and re-initialises the manager or reloads the banner where the new
 * value needs it. The remaining methods are entry points reached by name, and most do nothing when
 * the object they need is absent.
 */
#include "promotion/panels/VorbelDemo.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/library/PromotDebug.h"
#include "services/ads/SDKManager.h"
#include "services/shell/MessageBox.h"

namespace Vorbel {

void VorbelDemo::Reflect(engine::TypeInfo& t) {
  t.Field("startHead", &VorbelDemo::startHead);
  t.Field("targetEmail", &VorbelDemo::targetEmail);
  t.Field("bundleDrowDown", &VorbelDemo::bundleDrowDown);
  t.Field("bundleInput", &VorbelDemo::bundleInput);
  t.Field("platform", &VorbelDemo::platform);
  t.Field("bannerType", &VorbelDemo::bannerType);
  t.Field("bannerPosition", &VorbelDemo::bannerPosition);
  t.Field("bannerAdItem", &VorbelDemo::bannerAdItem);
  t.Field("CullInstallFlagToggle", &VorbelDemo::CullInstallFlagToggle);
  t.Method("InitItems", &VorbelDemo::InitItems);
  t.Method("Init", &VorbelDemo::Init);
  t.Method("AddBundle", &VorbelDemo::AddBundle);
  t.Method("CheckReload", &VorbelDemo::CheckReload);
  t.Method("HideBannerAd", &VorbelDemo::HideBannerAd);
  t.Method("ShowBannerAd", &VorbelDemo::ShowBannerAd);
  t.Method("ShowInterstitialAds", &VorbelDemo::ShowInterstitialAds);
  t.Method("ShowFullScreenInterstitialAds", &VorbelDemo::ShowFullScreenInterstitialAds);
  t.Method("MoreGamesList_InitWithCheckTimeout", &VorbelDemo::MoreGamesList_InitWithCheckTimeout);
  t.Method("MoreGameList_ShowAndCheck", &VorbelDemo::MoreGameList_ShowAndCheck);
  t.Method("MoreGameList_ShowWithDelay", &VorbelDemo::MoreGameList_ShowWithDelay);
  t.Method("SendEmail", &VorbelDemo::SendEmail);
}

// The manager is taken at once, since InitItems skips the controls that depend on it while it is
// null. The delayed call holds a reference that is tested when it fires, so a panel destroyed
// within that second is left alone.
void VorbelDemo::Start() {
  manager = engine::Ref<VorbelManagers>(VorbelManagers::Instance());
  engine::Tween::DelayedCall(
      1.0f,
      [self = engine::Ref<VorbelDemo>(this)] {
        if (self) self->InitItems();
      },
      true);
}

// Each block runs only if both its control and the object behind it exist. The current value is
// set before the listener is attached, so this filling does not come back as a user's change.
// Listeners test their reference because a control may outlive the panel. Each call attaches
// further listeners.
void VorbelDemo::InitItems() {
  auto self = [this] { return engine::Ref<VorbelDemo>(this); };
  if (platform && manager) {
    platform->Init<PromotPlatformType>(manager->platform());
    platform->ValueChangeEvent.AddListener([ref = self()](DropDownItem* item) {
      if (ref) ref->ChangePlatform(item);
    });
  }
  if (bundleDrowDown && manager) {
    bundleDrowDown->Init(manager->bundle());
    bundleDrowDown->ValueChangeEvent.AddListener([ref = self()](DropDownItem* item) {
      if (ref) ref->ChangeBundle(item);
    });
  }
  if (bannerType && bannerAdItem) {
    bannerType->Init<PromotBannerType>(bannerAdItem->ShowOption.Size);
    bannerType->ValueChangeEvent.AddListener([ref = self()](DropDownItem* item) {
      if (ref) ref->ChangeBannerType(item);
    });
  }
  if (bannerPosition && bannerAdItem) {
    bannerPosition->Init<AdBannerPosition>(bannerAdItem->ShowOption.Position);
    bannerPosition->ValueChangeEvent.AddListener([ref = self()](DropDownItem* item) {
      if (ref) ref->ChangeBannerPosition(item);
    });
  }
  if (CullInstallFlagToggle && manager) {
    // Set without notification, so showing the manager's present flag does not write it back.
    CullInstallFlagToggle->SetIsOnWithoutNotify(manager->cullInstalledGames());
    CullInstallFlagToggle->onValueChanged.AddListener([ref = self()](bool flag) {
      if (ref && ref->manager) ref->manager->SetCullInstallFlag(flag);
    });
  }
}

// The new platform must be stored before Init, which makes the manager start again with it. The
// local starts as the current platform and is written back only after a successful parse.
void VorbelDemo::ChangePlatform(DropDownItem* item) {
  if (!item || !manager) return;
  PromotPlatformType chosen = manager->platform();
  // A name that is not a platform is logged by the drop-down and changes nothing.
  if (!item->TryGetEnumValue(chosen)) return;
  manager->platform(chosen);
  Init();
}

void VorbelDemo::Init() {
  if (manager) manager->Init(true);
}

// Adds the typed text to the choices without selecting it: the drop-down is filled again with its
// present value, and the manager's bundle stays as it was. A text already listed is not added
// twice, so typing "b" with "a" and "b" listed leaves two entries.
void VorbelDemo::AddBundle() {
  if (!bundleInput || !bundleDrowDown) return;
  const std::string& text = bundleInput->text();
  auto& items = bundleDrowDown->itemList;
  if (std::find(items.begin(), items.end(), text) == items.end()) items.push_back(text);
  // The list is copied because items refers to the drop-down's own list, which Init could
  // otherwise be reading while replacing it.
  bundleDrowDown->Init(std::vector<std::string>(items), bundleDrowDown->Value());
}

void VorbelDemo::ChangeBundle(DropDownItem* item) {
  if (item) ChangeBundle(item->Value());
}

// The bundle is set first so that the forced initialisation already uses it.
void VorbelDemo::ChangeBundle(const std::string& bundle) {
  if (!manager) return;
  manager->bundle(bundle);
  manager->Init(true);
}

// The parse writes directly into the banner's ShowOption, and the reload follows only if it
// succeeded. The position handler below works the same way.
void VorbelDemo::ChangeBannerType(DropDownItem* item) {
  if (item && bannerAdItem && item->TryGetEnumValue(bannerAdItem->ShowOption.Size)) CheckReload();
}

void VorbelDemo::ChangeBannerPosition(DropDownItem* item) {
  if (item && bannerAdItem && item->TryGetEnumValue(bannerAdItem->ShowOption.Position)) CheckReload();
}

// A changed option takes effect through a new request, so the present banner is closed before the
// next is loaded.
void VorbelDemo::CheckReload() {
  HideBannerAd();
  ShowBannerAd();
}

void VorbelDemo::HideBannerAd() {
  if (bannerAdItem) bannerAdItem->CloseBanner();
}

void VorbelDemo::ShowBannerAd() {
  if (bannerAdItem) bannerAdItem->LoadBannerAd();
}

void VorbelDemo::ShowInterstitialAds() {
  SDKManager::ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialHouseAd);
}

void VorbelDemo::ShowFullScreenInterstitialAds() {
  SDKManager::ShowInterstitialAds(SDKManager::InterstitialAdsType::FullScreenInterstitialHouseAd);
}

void VorbelDemo::MoreGamesList_InitWithCheckTimeout() {
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  if (!list) PromotDebug::LogError("Null Promot MoreGames List", gameObject());
  PromotDebug::LogError("MoreGamesList_InitWithCheckTimeout", gameObject());
  if (list) list->InitWithCheckTimeout(list->defaultMaxTimeout);
}

// The outcome arrives through one of two callbacks, possibly after this panel has gone; hence the
// guarded reference and the header text captured by copy. Without a list neither callback is set
// up and no tip appears.
void VorbelDemo::MoreGameList_ShowAndCheck(bool forceTimeOut) {
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  if (!list) PromotDebug::LogError("Null Promot MoreGames List", gameObject());
  PromotDebug::LogError(std::string("MoreGameList_ShowAndCheck,  forceTimeOut") + BoolText(forceTimeOut), gameObject());
  if (!list) return;
  const std::string header = std::string("Show MoreGameList With forceTimeOut:") + BoolText(forceTimeOut);
  engine::Ref<VorbelDemo> self(this);
  list->ShowAndCheck(
      [self, header] {
        if (self) self->ShowTip(header + " Success");
      },
      [self, header] {
        if (self) self->ShowTip(header + " Fail");
      },
      forceTimeOut);
}

// The order matters: the list's check is started first, then the show request is made without
// forcing the time-out.
void VorbelDemo::MoreGameList_ShowWithDelay() {
  MoreGamesList_InitWithCheckTimeout();
  MoreGameList_ShowAndCheck(false);
}

// The box is looked up when the button is pressed, not captured here, so a box that has gone by
// then is simply skipped.
void VorbelDemo::ShowTip(const std::string& info) {
  MessageBox::ShowTip(info, "OK", [] {
    if (MessageBox* box = MessageBox::Instance()) box->CloseMessageBox();
  });
}

// Joins both texts with nothing between them, so the first field must carry the whole scheme, such
// as "mailto:". A missing field counts as empty text. Without a current runtime the link is only
// logged.
void VorbelDemo::SendEmail() {
  const std::string link = (startHead ? startHead->text() : std::string()) +
                           (targetEmail ? targetEmail->text() : std::string());
  engine::Log::Info("SendEmail:" + link + " --> Time " + engine::Strings::ToString(engine::Time::time()));
  if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) runtime->GetDevice().OpenURL(link);
}

}  // namespace Vorbel
