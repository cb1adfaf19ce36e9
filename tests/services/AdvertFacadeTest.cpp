// The advert facade: the interstitial chain by readiness, switch and list; the house-type draw; rewarded-video
// receivers; the switches and their refresh; and a missing facade or wrapper.
#include "tests/services/AdvertFixture.h"

#include "core/hub/IAdvertFacade.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/library/VorbelManagers.h"
#include "services/ads/AdsSwitch.h"

namespace services_test {
namespace {

// The advert cases drive the facade through its static calls over a simulated network and read the
// outcome from that network, the stored counters and the log. Fills and stored switches are set
// before StartFacade, because it makes the facade and then runs 0.6 s so that the first loads
// arrive. PromotionAnswered comes after it, since it needs the promotion manager that the facade's
// frames have started. Frames are then stepped so that shows, rewards and refreshes can play out
// before the checks.
ENGINE_TEST_TYPE(RewardProbe)

struct ChainCase {
  // One row of readiness and switches, with the one counter and the one advert expected from it.
  const char* name;
  bool interstitial, video, list;  // ready
  bool ignoreList, switchOn, allowVideo;
  const char* counted;  // the counter made (menu "menu"), or empty
  // A value of Showing(), which looks at the network alone: an open game list therefore still
  // reads "none".
  const char* showing;
  friend void PrintTo(const ChainCase& c, std::ostream* out) { *out << c.name; }
};

class Chain : public AdvertFixture, public ::testing::WithParamInterface<ChainCase> {};

// Runs one call of the chain and checks what was counted separately from what was shown, because a
// step can count without showing.
TEST_P(Chain, ShowsTheFirstReadyAndCountsIt) {
  const ChainCase& c = GetParam();
  Fills(c.interstitial ? Fill::Ready : Fill::None, c.video ? Fill::Ready : Fill::None, Fill::None);
  // Stored before the facade exists, since the facade takes its switches from the preferences as
  // it starts. A row with the switch on stores nothing and relies on the template's value.
  if (!c.switchOn) engine::Preferences::SetInt("IsInterstitialOpen", 0);
  SDKManager* facade = StartFacade();
  if (c.list) {
    PromotionAnswered(3);
    PromotMoreGamesList::minWaitForInit = -1;
    // The three games listed by PromotionAnswered(3) have ids 101 to 103 and no pictures, so a
    // list that insisted on resources would not count them as ready.
    PromotMoreGamesList::Instance()->requireResourceReady = false;  // listed games are enough here
  }
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(c.ignoreList, "menu", c.allowVideo);
  Step(2);
  EXPECT_EQ(facade->isAdsInterstitialOpen, c.switchOn);
  // All four counters are read in each row, so a count made at the wrong step fails too. An empty
  // expected name matches none of them and demands four zeros.
  for (const char* key : {"menu_interstitial popup times {0}", "menu_house-ad page popup times {0}",
                          "menu_reward interstitial popup times {0}", "menu_house interstitial popup times {0}"})
    EXPECT_EQ(Counter(key), std::string(key) == std::string(c.counted) ? 1 : 0) << key;
  EXPECT_EQ(Showing(), c.showing);
  // Showing() cannot see the list, so its object is checked directly, in the row where the list is
  // the step that wins.
  if (c.list && !c.ignoreList && !c.interstitial) {
    EXPECT_TRUE(PromotMoreGamesList::UnSafeInstance()->gameObject()->activeSelf());
  }
}

// Counting comes before the interstitial switch is applied: with the switch off and an
// interstitial ready, the counter goes to 1 and nothing shows. The list does not obey that switch,
// so it opens in the third row although the switch is off.
INSTANTIATE_TEST_SUITE_P(
    AdvertFacade, Chain,
    ::testing::Values(
        ChainCase{"interstitialFirst", true, true, true, false, true, true, "menu_interstitial popup times {0}",
                  "interstitial"},
        ChainCase{"switchedOffCountsAndShowsNothing", true, false, false, false, false, true,
                  "menu_interstitial popup times {0}", "none"},
        ChainCase{"listWhenNoInterstitialEvenSwitchedOff", false, true, true, false, false, true,
                  "menu_house-ad page popup times {0}", "none"},
        ChainCase{"listIgnoredVideoInstead", false, true, true, true, true, true,
                  "menu_reward interstitial popup times {0}", "video"},
        ChainCase{"videoSwitchedOffCountsAndShowsNothing", false, true, false, false, false, true,
                  "menu_reward interstitial popup times {0}", "none"},
        ChainCase{"videoNotAllowed", false, true, false, false, true, false, "", "none"},
        ChainCase{"nothingReady", false, false, false, false, true, true, "", "none"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty menu name suppresses the counter but not the advert. HasKey is used because Counter
// answers 0 both for a missing key and for a stored 0.
TEST_F(AdvertFixture, CountsNeedAMenuName) {
  Fills(Fill::Ready, Fill::None, Fill::None);
  StartFacade();
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "", true);
  EXPECT_FALSE(engine::Preferences::HasKey("_interstitial popup times {0}"));
  EXPECT_EQ(Showing(), "interstitial");
}

struct DrawCase {
  const char* name;
  SDKManager::InterstitialAdsType source;
  // n fills the network's interstitial; h and f put the prepared game in the ready lists of the
  // house and the full-screen house interstitials.
  bool n, h, f;
  float draw;  // 0..1: the whole number 0..99 drawn is floor(draw * 100)
  // The type named in the log after fallback and draw, which may differ from the source.
  const char* target;
  friend void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }
};

class Draw : public AdvertFixture, public ::testing::WithParamInterface<DrawCase> {};

// The chosen type is read from the log, and the injected number shows whether a draw took place.
TEST_P(Draw, FallsBackByReadinessThenSwapsHouseTypesOn50OrLess) {
  const DrawCase& c = GetParam();
  Fills(c.n ? Fill::Ready : Fill::None, Fill::None, Fill::None);
  StartFacade();
  PromotionAnswered(0, false, c.h, c.f);
  runtime().Random().Inject({c.draw});
  SDKManager::ShowInterstitialAds(c.source, true);
  // The "TargetType " in front matters: "InterstitialHouseAd" alone would also be found inside
  // "FullScreenInterstitialHouseAd".
  EXPECT_TRUE(Log().Contains(std::string("TargetType ") + c.target + " --")) << c.target;
  // No number is drawn for a network interstitial.
  EXPECT_EQ(runtime().Random().InjectedRemaining(), std::string(c.target) == "InterstitialAd" ? 1u : 0u);
}

using T = SDKManager::InterstitialAdsType;
// A draw of 0.505 gives 50 and swaps the house type, while 0.515 gives 51 and keeps it; the half
// steps stay clear of rounding at the border. In the third row 0 is drawn, which would swap, but
// the other house type is not ready. In the last row the number stays unused.
INSTANTIATE_TEST_SUITE_P(
    AdvertFacade, Draw,
    ::testing::Values(
        DrawCase{"draw50Swaps", T::InterstitialAd, false, true, true, 0.505f, "FullScreenInterstitialHouseAd"},
        DrawCase{"draw51Keeps", T::InterstitialAd, false, true, true, 0.515f, "InterstitialHouseAd"},
        DrawCase{"fullScreenAloneStays", T::FullScreenInterstitialHouseAd, false, false, true, 0.0f,
                 "FullScreenInterstitialHouseAd"},
        DrawCase{"houseFallsBackToNetwork", T::InterstitialHouseAd, true, false, false, 0.0f, "InterstitialAd"}),
    [](const auto& info) { return std::string(info.param.name); });

// PromotionAnswered is not called, so nothing turns promotion on. The network's interstitial is
// ready, yet it does not stand in for the house type here.
TEST_F(AdvertFixture, HouseTypesShowNothingWhilePromotionIsOff) {
  Fills(Fill::Ready, Fill::None, Fill::None);
  StartFacade();
  SDKManager::ShowInterstitialAds(T::InterstitialHouseAd, false);
  Step(2);
  EXPECT_EQ(Showing(), "none");
}

TEST_F(AdvertFixture, OnlyTheLastReceiverHearsTheReward) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  RewardProbe* first = Probe("first");
  RewardProbe* second = Probe("second");
  SDKManager::WatchRewardAd(first);
  SDKManager::WatchRewardAd(second);  // the video is already showing: refused, but the receiver is replaced
  // Long enough for the video to reach its reward, which goes to the receiver held at that moment.
  Advance(5.2f);
  EXPECT_EQ(first->rewards, 0);
  EXPECT_EQ(second->rewards, 1);
  EXPECT_TRUE(Log().Contains("Local ad network: rewardedvideo rewarded"));
}

TEST_F(AdvertFixture, VideoClosedEarlyOrNeverReadyPaysNothing) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  RewardProbe* probe = Probe("probe");
  SDKManager::WatchRewardAd(probe);
  // By 3.2 s the video may be closed but has not paid. The 4 s after the close run past 5.2 s,
  // when a full viewing would have paid, so a late reward would be caught.
  Advance(3.2f);
  ASSERT_TRUE(Net().CloseShowing());
  Advance(4.0f);
  EXPECT_EQ(probe->rewards, 0);
}

TEST_F(AdvertFixture, DestroyedReceiverGetsAnErrorLineInstead) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  RewardProbe* probe = Probe("probe");
  SDKManager::WatchRewardAd(probe);
  // The receiver goes away between the request and the reward, so the facade must notice this when
  // the video completes, not when it is asked.
  engine::Destroy(probe->gameObject());
  Advance(5.2f);
  EXPECT_TRUE(Log().Contains("Null Error rewardResultMessTarget", engine::LogLevel::Error));
}

// The same reward path as a direct call, entered through the registered interface; the facade must
// have been started first.
TEST_F(AdvertFixture, HubSeesTheFacadeThroughItsInterface) {
  Fills(Fill::None, Fill::Ready, Fill::None);
  StartFacade();
  EXPECT_TRUE(IAdvertFacade::RewardAdReady());
  RewardProbe* probe = Probe("probe");
  IAdvertFacade::Registered()->WatchRewardAd(probe);
  Advance(5.2f);
  EXPECT_EQ(probe->rewards, 1);
}

TEST_F(AdvertFixture, CloseAdsStoresTheSwitchesAndRefreshesActiveComponentsOnce) {
  StartFacade();
  RewardProbe* active = Probe("active");
  RewardProbe* hidden = Probe("hidden");
  hidden->gameObject()->SetActive(false);
  // A call that closes nothing writes no key but still refreshes, which is why the active probe
  // has 2 refreshes after both calls.
  AdsSwitch::CloseAds(false, false);
  EXPECT_TRUE(SDKManager::Instance()->isAdsInterstitialOpen);
  EXPECT_FALSE(engine::Preferences::HasKey("IsInterstitialOpen"));
  AdsSwitch::CloseAds(true, true);
  EXPECT_EQ(active->refreshes, 2);
  EXPECT_EQ(hidden->refreshes, 0);
  // A closed switch is stored as 0, and a missing key also reads as 0, so the HasKey check that
  // follows proves the banner's value was written.
  EXPECT_EQ(Counter("IsInterstitialOpen") + Counter("IsBannerOpen"), 0);
  EXPECT_TRUE(engine::Preferences::HasKey("IsBannerOpen"));
  Restart();
  // Fetched anew because the restart ended the earlier facade; this one can know the switches only
  // from the stored keys.
  SDKManager* facade = SDKManager::Instance();
  EXPECT_FALSE(facade->isAdsInterstitialOpen);
  EXPECT_FALSE(facade->isAdsBannerOpen);
}

// A destroyed facade is not made again; every call then does nothing and every query answers false.
TEST_F(AdvertFixture, WithoutAFacadeCallsDoNothingWithOneWarning) {
  // Everything is ready to show, so "none" at the end comes from the absent facade and not from an
  // empty network.
  Fills(Fill::Ready, Fill::Ready, Fill::Ready);
  SDKManager* facade = StartFacade();
  engine::Destroy(facade->gameObject());
  Step();
  EXPECT_EQ(SDKManager::Instance(), nullptr);
  EXPECT_FALSE(SDKManager::IsRewardAdReady());
  // Asked twice on purpose: the count at the end must still be one warning for this call.
  EXPECT_FALSE(SDKManager::IsRewardAdReady());
  EXPECT_FALSE(IAdvertFacade::RewardAdReady());
  SDKManager::WatchRewardAd(Probe("probe"));
  SDKManager::ShowInterstitialAdByCheckAllAdTypes(false, "menu", true);
  SDKManager::ShowBannerAd(nullptr);
  SDKManager::GoToPublisherPage();
  Step(2);
  EXPECT_EQ(Showing(), "none");
  EXPECT_EQ(Counter("menu_interstitial popup times {0}"), 0);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
  int warnings = 0;
  for (const auto& e : Log().Entries())
    if (e.text == "SDKManager: no advert facade; IsRewardAdReady does nothing") ++warnings;
  EXPECT_EQ(warnings, 1);
}

TEST_F(AdvertFixture, WithoutTemplatesTheFacadeStandsBareAndNothingIsReady) {
  engine::testing::TempDir empty;
  // Must come before the first Instance(), which would otherwise build the facade from the shipped
  // templates.
  UseAssets(empty.path());
  SDKManager* facade = SDKManager::Instance();
  ASSERT_NE(facade, nullptr);
  EXPECT_EQ(AdNetworkAdsManagers::Instance(), nullptr);
  EXPECT_FALSE(SDKManager::IsInterstitialAdReady());
  SDKManager::ShowInterstitialAds(T::InterstitialAd, false);
  SDKManager::WatchRewardAd(nullptr);
  SDKManager::GoToPublisherPage();  // no configuration on a bare facade: a warning, no page
  Step(2);
  EXPECT_TRUE(Log().Contains("no template \"AdNetworkAdsManagers\"", engine::LogLevel::Warning));
  EXPECT_TRUE(Log().Contains("no PublisherInfos", engine::LogLevel::Warning));
}

// The two switches are treated apart: a stored 0 overrides the template for interstitials, while
// the banner, without a key, keeps the template's value.
TEST_F(AdvertFixture, MissingBannerKeyKeepsTheAuthoredSwitch) {
  engine::Preferences::SetInt("IsInterstitialOpen", 0);
  SDKManager* facade = StartFacade();
  EXPECT_TRUE(facade->isAdsBannerOpen);  // shipped template: on; no key stored
  EXPECT_FALSE(facade->isAdsInterstitialOpen);
}

TEST_F(AdvertFixture, MoreGamesWithoutPromotionOpenThePublisherPage) {
  StartFacade();
  std::vector<std::string> opened;
  // Catches the address, so the test opens no page on the machine that runs it.
  runtime().GetDevice().SetUrlLauncher([&](const std::string& url) { opened.push_back(url); });
  // The last word starts the counter's key, "exit tap times {0}", in which the placeholder is
  // stored as it stands.
  SDKManager::OpenMoreGames(false, MoreGameDialogType::SplashMoreGameList, "exit");
  EXPECT_EQ(Counter("exit tap times {0}"), 1);
  EXPECT_TRUE(Log().Contains("Publisher Page:market://search?q=pub:Worksite City"));
}

}  // namespace
}  // namespace services_test
