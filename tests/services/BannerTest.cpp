// The banner: the wrapper's locks and reloads, the per-frame choice between the network banner and the house
// banner, and banner requests.
#include "tests/services/AdvertFixture.h"

#include "promotion/library/VorbelManagers.h"
#include "services/ads/BannerToggler.h"
#include "services/ads/SDKBannerAdComponent.h"

namespace services_test {
namespace {

// Drives the banner from the facade's static calls and from request components, then reads the
// outcome in two places: the simulated network's shown banner and the promotion side's house
// banner. SetUp makes only the banner placement loadable and starts the facade, so each test
// begins with a loaded but hidden banner. Locks, options and requests are then changed, and frames
// are stepped where the choice between the two banners is made per frame. Checks without a step in
// between show which calls act at once.
class Banner : public AdvertFixture {
 protected:
  void SetUp() override {
    Fills(Fill::None, Fill::None, Fill::Ready);
    StartFacade();
    wrapper = AdNetworkAdsManagers::Instance();
  }
  bool NetworkBannerShows() { return Net().ShownBanner().has_value(); }
  SDKBannerAdComponent* Request(const char* name, bool forcing) {
    auto* request = engine::GameObject::Create(name)->AddComponent<SDKBannerAdComponent>();
    if (forcing) request->promotBannerOption = SDKBannerAdComponent::PromotBannerOption::ForcePromotBanner;
    return request;
  }
  AdNetworkAdsManagers* wrapper = nullptr;
};

TEST_F(Banner, StartUpLoadsTheSmartTopBannerHidden) {
  EXPECT_TRUE(AdNetworkAdsManagers::IsBannerAdReady(BannerShowOptions()));
  EXPECT_FALSE(AdNetworkAdsManagers::IsWantShowShowBanner());
  EXPECT_FALSE(NetworkBannerShows());
}

// The same object locked twice is held as one lock, so a single unlock empties the list. The wish
// to show outlives the lock: no second ShowBannerAd is needed for the banner to return.
TEST_F(Banner, LockTwiceUnlockOnceShowsItAgain) {
  SDKManager::ShowBannerAd(nullptr);
  EXPECT_TRUE(NetworkBannerShows());
  engine::GameObject* panel = engine::GameObject::Create("panel");
  SDKManager::LockBanner(panel);
  SDKManager::LockBanner(panel);
  EXPECT_FALSE(NetworkBannerShows());
  SDKManager::UnLockBanner(panel);
  EXPECT_FALSE(AdNetworkAdsManagers::HasLockByItems());
  EXPECT_TRUE(NetworkBannerShows());
}

TEST_F(Banner, DestroyedLockIsDroppedByTheLockTestNotByTheSpecialTest) {
  SDKManager::ShowBannerAd(nullptr);
  engine::GameObject* panel = engine::GameObject::Create("panel");
  engine::GameObject* other = engine::GameObject::Create("other");
  SDKManager::LockBanner(panel);
  SDKManager::LockBanner(other);
  engine::Destroy(other);
  Step();
  EXPECT_FALSE(AdNetworkAdsManagers::IsWaitingBySpecialItem(panel));  // two entries, one of them dead
  // This query changes state: it drops the destroyed entry, which leaves panel as the only lock
  // and turns the next answer to true. Asked in the other order, the two special-item checks would
  // not differ.
  EXPECT_TRUE(AdNetworkAdsManagers::HasLockByItems());
  EXPECT_TRUE(AdNetworkAdsManagers::IsWaitingBySpecialItem(panel));
}

TEST_F(Banner, NewOptionsReloadAndTheHouseBannerStandsInMeanwhile) {
  PromotionAnswered(0, true);
  // Position and size both differ from the smart top banner loaded at start, so the call must
  // reload instead of just displaying.
  const BannerShowOptions bottom(AdBannerPosition::BOTTOM, PromotBannerType::Banner);
  SDKManager::ShowBannerAd(&bottom);
  EXPECT_TRUE(AdNetworkAdsManagers::IsWaitingLoadingBanner());
  Step();
  EXPECT_TRUE(VorbelManagers::IsInShowingBanner());
  EXPECT_EQ(VorbelManagers::preBannerShowOptions.Position, PromotBannerPosition::Botton);
  EXPECT_EQ(VorbelManagers::preBannerShowOptions.Size, PromotBannerType::Banner);
  // 0.6 s is enough for the simulated reload to finish; the network banner then takes over and the
  // house banner must leave, so the two never overlap at the end.
  Advance(0.6f);
  EXPECT_TRUE(NetworkBannerShows());
  EXPECT_EQ(Net().ShownBanner()->place, engine::AdBannerPlace::Bottom);
  EXPECT_FALSE(VorbelManagers::IsInShowingBanner());
}

TEST_F(Banner, SameOptionsOnlyDisplay) {
  SDKManager::ShowBannerAd(nullptr);
  EXPECT_TRUE(NetworkBannerShows());
  EXPECT_FALSE(AdNetworkAdsManagers::IsWaitingLoadingBanner());
}

// The house banner shows only when it is ready and no other panel holds a lock. The network banner
// shows only when the house banner is not ready and, again, nothing else locks. With a foreign
// lock both stay away, even though a house banner is ready.
struct ForceCase {
  const char* name;
  bool houseReady;
  bool otherLock;
  bool network, house;  // which banner shows while the forcing request is on
  friend void PrintTo(const ForceCase& c, std::ostream* out) { *out << c.name; }
};

class Forcing : public Banner, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(Forcing, ForcingRequestPutsTheHouseBannerInPlace) {
  const ForceCase& c = GetParam();
  PromotionAnswered(0, c.houseReady);
  // The foreign lock is taken before the request exists, so the forcing request meets it from its
  // first frame.
  if (c.otherLock) engine::GameObject::Create("shop")->AddComponent<BannerToggler>()->LockBanner();
  SDKBannerAdComponent* request = Request("forcing", true);
  Step(3);
  EXPECT_EQ(NetworkBannerShows(), c.network);
  EXPECT_EQ(VorbelManagers::IsInShowingBanner(), c.house);
  // Closing the panel hides the banner before it gives up its lock: neither banner comes back.
  request->gameObject()->SetActive(false);
  Step(2);
  EXPECT_FALSE(NetworkBannerShows());
  EXPECT_FALSE(VorbelManagers::IsInShowingBanner());
}

INSTANTIATE_TEST_SUITE_P(Banner, Forcing,
                         ::testing::Values(ForceCase{"houseReady", true, false, false, true},
                                           ForceCase{"houseNotReady", false, false, true, false},
                                           ForceCase{"otherPanelLocks", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Disabling the panel closes its request, and enabling it again does not reopen it. The refresh
// does so within the call, since no frame is stepped before the last check.
TEST_F(Banner, RequestAgainAfterReenableStaysClosedUntilARefresh) {
  SDKBannerAdComponent* request = Request("panel", false);
  Step();
  EXPECT_TRUE(NetworkBannerShows());
  request->gameObject()->SetActive(false);
  request->gameObject()->SetActive(true);
  Step();
  EXPECT_FALSE(NetworkBannerShows());
  SDKManager::FreashSDKComponents();
  EXPECT_TRUE(NetworkBannerShows());
}

TEST_F(Banner, DestroyToCloseLeavesAHiddenBannerOfTheSameOptions) {
  SDKBannerAdComponent* request = Request("panel", false);
  request->destroyToClose = true;
  // A bottom banner differs from the one loaded at start, so the first advance covers a reload.
  // The second one, after the close, covers the loading of the hidden replacement.
  request->ShowOption = BannerShowOptions(AdBannerPosition::BOTTOM, PromotBannerType::SmartBanner);
  Advance(0.6f);
  request->CloseBanner();
  Advance(0.6f);
  EXPECT_FALSE(NetworkBannerShows());
  EXPECT_TRUE(request->isBannerAdReadyFlag());
  request->LoadBannerAd();
  EXPECT_TRUE(NetworkBannerShows());  // shown at once, no reload
}

// Both banners are ready here, and both a plain show and a forcing request ask for them, so only
// the switch can be what keeps them away.
TEST_F(Banner, BannerSwitchOffKeepsBothBannersAway) {
  SDKManager::Instance()->CloseAdsBannerAllTheTime();
  PromotionAnswered(0, true);
  SDKManager::ShowBannerAd(nullptr);
  Request("panel", true);
  Step(3);
  EXPECT_FALSE(NetworkBannerShows());
  EXPECT_FALSE(VorbelManagers::IsInShowingBanner());
}

}  // namespace
}  // namespace services_test
