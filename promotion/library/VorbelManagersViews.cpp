// The manager's house adverts: the banner (wanted from a show until a hide, held hidden by locks or while promotion
// is off), the two interstitials, the tabbed more-games window and the store pages.
#include "engine/core/Log.h"
#include "promotion/library/PromotBanner.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/PromotFullScreenInterstital.h"
#include "promotion/library/PromotInterstital.h"
#include "promotion/library/PromotPlatForm.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {

// Null options mean "as last time": the stored preBannerShowOptions are used again. Setting the
// wanted flag first lets UnLockBanner bring the banner back later even if the last line of this
// method hides it now.
void VorbelManagers::ShowBannerAd(const PromotBannerShowOptions* options) {
  VorbelManagers* m = UnSafeInstance();
  if (!m) return;
  isBannerWantShowNow = true;
  const PromotBannerShowOptions wanted = options ? *options : preBannerShowOptions;
  // The existing banner is reused only when it is loaded and was asked for with the same options.
  // Otherwise the new options are stored, so that the next comparison has something to match, and
  // a load is started.
  if (m->currentPromotBannerItem && bannerLoaded() && CompareShowOptions(preBannerShowOptions, wanted)) {
    PromotBanner* banner = PromotItem::Display(m->currentPromotBannerItem);
    if (banner) banner->SetToTargetLayout(wanted.Size, wanted.Position);
  } else {
    CopyShowOptions(preBannerShowOptions, wanted);
    PromotBanner::Load(m->currentPromotBannerItem, wanted.Size, wanted.Position);
  }
  // Comes last because both branches above ask for a banner. It hides the item but leaves
  // isBannerWantShowNow true, so the request outlives the lock.
  if (m->CheckIsLockBanner() || !enablePromot()) PromotItem::Hide(m->currentPromotBannerItem.Get());
}

void VorbelManagers::HideBannerAd() {
  isBannerWantShowNow = false;
  if (VorbelManagers* m = UnSafeInstance()) PromotItem::Hide(m->currentPromotBannerItem.Get());
}

void VorbelManagers::DestroyBannerAd() {
  isBannerWantShowNow = false;
  if (VorbelManagers* m = UnSafeInstance()) PromotItem::Destroy(m->currentPromotBannerItem);
}

// Goes through ShowBannerAd, so the options are remembered for a later show without options. With
// hide set, the wanted flag is cleared again and releasing a lock will not reveal the banner.
void VorbelManagers::LoadBanner(const PromotBannerShowOptions& options, bool hide) {
  ShowBannerAd(&options);
  if (hide) HideBannerAd();
}

void VorbelManagers::LockBanner(engine::GameObject* item) {
  VorbelManagers* m = UnSafeInstance();
  if (!m || !item) return;
  // One object holds at most one lock however often it asks, so a single UnLockBanner from it is
  // enough.
  for (const auto& lock : m->lockBannerItems)
    if (lock.Get() == item) return;
  PromotItem::Hide(m->currentPromotBannerItem.Get());
  m->lockBannerItems.emplace_back(item);
}

void VorbelManagers::UnLockBanner(engine::GameObject* item) {
  VorbelManagers* m = UnSafeInstance();
  if (!m || !item) return;
  std::erase_if(m->lockBannerItems, [item](const engine::Ref<engine::GameObject>& lock) { return lock.Get() == item; });
  // Showing again needs both a standing request and an empty lock list. With two holders, the
  // first release changes nothing on screen and the second one shows the banner with the stored
  // options.
  if (isBannerWantShowNow && m->lockBannerItems.empty()) ShowBannerAd();
}

void VorbelManagers::ClearNullLockBannerItems() {
  // A reference whose object is gone tests false, so a holder destroyed without unlocking stops
  // blocking the banner at the next CheckIsLockBanner.
  std::erase_if(lockBannerItems, [](const engine::Ref<engine::GameObject>& lock) { return !lock; });
}

bool VorbelManagers::CheckIsLockBanner() {
  ClearNullLockBannerItems();
  return !lockBannerItems.empty();
}

bool VorbelManagers::IsInShowingBanner() {
  VorbelManagers* m = UnSafeInstance();
  return m && isBannerWantShowNow && bannerLoaded() && !m->CheckIsLockBanner() && m->currentPromotBannerItem;
}

std::string VorbelManagers::GetOptionsInfo(const PromotBannerShowOptions& options) {
  return std::string(engine::EnumName(options.Position)) + "," + std::string(engine::EnumName(options.Size));
}

void VorbelManagers::ShowInterstitialAds() {
  VorbelManagers* m = UnSafeInstance();
  if (!m) return;
  // Readiness is read once, so the logged value is the one the decision below uses. The log comes
  // before the test and so also records refused shows.
  const bool ready = IsPromotInterstitialReady();
  PromotDebug::Log(std::string("enablePromot") + BoolText(enablePromot()) +
                       " --> IsPromotInterstitialReady:" + BoolText(ready),
                   m->gameObject());
  if (ready && enablePromot()) PromotItem::Display(m->currentPromotInterstital);
}

void VorbelManagers::ShowFullScreenInterstitialAds() {
  VorbelManagers* m = UnSafeInstance();
  if (!m) return;
  const bool ready = IsPromotFullScreenInterstitialReady();
  PromotDebug::Log(std::string("enablePromot") + BoolText(enablePromot()) +
                       " --> IsPromotFullScreenInterstitialReady:" + BoolText(ready),
                   m->gameObject());
  if (ready && enablePromot()) PromotItem::Display(m->currentPromotFullScreenInterstital);
}

bool VorbelManagers::InShowingInterstitalTypePromotItem() {
  VorbelManagers* m = UnSafeInstance();
  return m && (IsInDisplaying(m->currentPromotInterstital) || IsInDisplaying(m->currentPromotFullScreenInterstital));
}

bool VorbelManagers::InShowingPromotMoregames() {
  VorbelManagers* m = UnSafeInstance();
  return m && m->currentPromotMoregames && m->currentPromotMoregames->activeSelf();
}

// Only the publisher branch can return false, with the outcome of opening the store page; the
// window branch leaves the result at true.
bool VorbelManagers::OpenPromotMoreGames(bool isPublisher) {
  bool result = true;
  if (isPublisher) {
    result = PromotPlatForm::OpenMarketPage(promotFlag.account_url);
  } else if (VorbelManagers* m = UnSafeInstance()) {
    PromotItem::CheckAndCreateObject(m->currentPromotMoregames, moreGamesWindowTemplate);
  }
  PromotDebug::Log(std::string("Open Promot MoreGames : isPublisher") + BoolText(isPublisher) +
                   " -> result :" + BoolText(result));
  return result;
}

bool VorbelManagers::OpenGameMarketPage() { return PromotPlatForm::OpenMarketPage(promotFlag.game_url); }

}  // namespace Vorbel

