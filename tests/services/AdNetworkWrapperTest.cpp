// The network wrapper's requests after each outcome: an interstitial again after a close and after a failed show,
// after a failed load only while refetching is on; the log only with its debug switch.
#include "tests/services/AdvertFixture.h"

namespace services_test {
namespace {

struct RefetchCase {
  const char* name;
  Fill fill;
  bool autoRefetch;
  int loads;  // interstitial loads finished (loaded or failed) in 100 frames
  friend void PrintTo(const RefetchCase& c, std::ostream* out) { *out << c.name; }
};

class Refetch : public AdvertFixture, public ::testing::WithParamInterface<RefetchCase> {};

TEST_P(Refetch, RequestsAgainByOutcome) {
  const RefetchCase& c = GetParam();
  Fills(c.fill, Fill::None, Fill::None);
  int loads = 0;
  Net().interstitialReady.Subscribe([&] { ++loads; });
  Net().interstitialLoadFailed.Subscribe([&](engine::AdError) { ++loads; });
  SDKManager::Instance();
  AdNetworkAdsManagers::Instance()->autoRefetchWhileFetchFail = c.autoRefetch;
  // Show whatever loaded and close it as soon as it may close, for 100 frames (1.67 s).
  for (int frame = 0; frame < 100; ++frame) {
    if (Net().IsInterstitialReady()) SDKManager::ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd,
                                                                     false);
    Step();
  }
  EXPECT_EQ(loads, c.loads);
}

// Loads take 0.5 s; a retry follows the event of the frame after.
INSTANTIATE_TEST_SUITE_P(AdNetworkWrapper, Refetch,
                         ::testing::Values(RefetchCase{"noFillRetries", Fill::None, true, 3},
                                           RefetchCase{"noFillStops", Fill::None, false, 1},
                                           RefetchCase{"showFailureRetriesAlways", Fill::Fail, false, 3},
                                           RefetchCase{"filledWaitsForTheClose", Fill::Ready, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertFixture, ClosedInterstitialIsRequestedAgain) {
  Fills(Fill::Ready, Fill::None, Fill::None);
  StartFacade();
  SDKManager::ShowInterstitialAds(SDKManager::InterstitialAdsType::InterstitialAd, false);
  Advance(3.1f);
  ASSERT_TRUE(Net().CloseShowing());
  Advance(0.7f);
  EXPECT_TRUE(SDKManager::IsInterstitialAdReady());
}

TEST_F(AdvertFixture, DebugLogGoesToTheLogAndListenersOnlyWhenSwitchedOn) {
  Fills(Fill::None, Fill::None, Fill::None);
  StartFacade();
  AdNetworkAdsManagers* wrapper = AdNetworkAdsManagers::Instance();
  std::vector<std::string> heard;
  wrapper->additionLogInfo.Subscribe([&](std::string line) { heard.push_back(line); });
  wrapper->FetchIntrstitialAd();
  EXPECT_TRUE(heard.empty());  // shipped with the switch off
  EXPECT_FALSE(Log().Contains("AdNetworkAdsManagers.Fetch IntrstitialAd"));
  wrapper->showDebugLog = true;
  wrapper->FetchIntrstitialAd();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].rfind("AdNetworkAdsManagers.Fetch IntrstitialAd --> Time:", 0), 0u) << heard[0];
  EXPECT_TRUE(Log().Contains("AdNetworkAdsManagers.Fetch IntrstitialAd --> Time:"));
}

TEST_F(AdvertFixture, RewardCallbackIsClearedBeforeItRunsAndReplacedByTheNextRequest) {
  Fills(Fill::None, Fill::None, Fill::None);
  StartFacade();
  AdNetworkAdsManagers* wrapper = AdNetworkAdsManagers::Instance();
  int first = 0, second = 0;
  wrapper->ShowRewardAd([&] { ++first; });  // nothing available: kept, nothing shown
  wrapper->ShowRewardAd([&] { ++second; });
  wrapper->CompleteRewardVideo();
  wrapper->CompleteRewardVideo();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace services_test
