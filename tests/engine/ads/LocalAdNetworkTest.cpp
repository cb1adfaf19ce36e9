// The local advert network: what each fill does, events only in a later frame, one full-screen advert at a time, the
// countdowns on the real clock, banners hidden through a load, creatives in turn, and settings it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "engine/ads/LocalAdNetwork.h"
#include "engine/ads/LocalAdNetworkView.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Fill = LocalAdUnitSettings::Fill;

// Drives the network through the runtime's own instance. Tests move the clock with Advance and
// then compare the recorded events, since results arrive as events in later frames and not as
// return values.
class LocalAdNetworkTest : public testing::RuntimeFixture {
 protected:
  LocalAdNetwork& Net() { return LocalAdNetwork::Of(runtime()); }
  // All three units with one fill, two creatives each.
  void Use(Fill fill) {
    // Only the fill and the creatives are set, so the times stay at their defaults. The tests
    // below count on them: a load takes about half a second, an advert can be closed after 3 s,
    // and a video pays at 5 s.
    LocalAdNetworkSettings s;
    for (LocalAdUnitSettings* u : {&s.interstitial, &s.rewardedVideo, &s.banner}) {
      u->fill = fill;
      u->creatives = {{"", "First", "one"}, {"", "Second", "two"}};
    }
    Net().SetSettings(s);
  }
  // Every event, in the order it was raised.
  std::vector<std::string> events;
  // Each event is turned into a short text, so that a single vector comparison checks both which
  // events came and in what order. Tests that start listening late, or clear the vector, see just
  // the events from then on.
  void Listen() {
    LocalAdNetwork& n = Net();
    // Builds a handler for an event without arguments. It keeps the pointer to the text, which is
    // fine for the string literals passed here, as they live as long as the program.
    auto note = [this](const char* what) { return [this, what] { events.push_back(what); }; };
    auto noteError = [this](const char* what) {
      // The error code is part of the text, so load failed 1 and show failed 2 are told apart by
      // code as well as by event.
      return [this, what](AdError e) { events.push_back(std::string(what) + " " + std::to_string(e.code)); };
    };
    n.interstitialReady.Subscribe(note("ready"));
    n.interstitialLoadFailed.Subscribe(noteError("load failed"));
    n.interstitialOpened.Subscribe(note("opened"));
    n.interstitialShowSucceeded.Subscribe(note("show succeeded"));
    n.interstitialShowFailed.Subscribe(noteError("show failed"));
    n.interstitialClosed.Subscribe(note("closed"));
    n.rewardedVideoAvailabilityChanged.Subscribe(
        [this](bool on) { events.push_back(on ? "video available" : "video unavailable"); });
    n.rewardedVideoOpened.Subscribe(note("video opened"));
    n.rewardedVideoStarted.Subscribe(note("video started"));
    n.rewardedVideoEnded.Subscribe(note("video ended"));
    n.rewardedVideoRewarded.Subscribe([this](AdPlacement) { events.push_back("video rewarded"); });
    n.rewardedVideoShowFailed.Subscribe(noteError("video show failed"));
    n.rewardedVideoClosed.Subscribe(note("video closed"));
    n.bannerLoaded.Subscribe(note("banner loaded"));
    n.bannerLoadFailed.Subscribe(noteError("banner load failed"));
  }
};

struct FillCase {
  const char* name;
  Fill fill;
  bool ready;
  std::vector<std::string> afterLoad;
  std::vector<std::string> afterShow;
  // gtest finds this friend by argument lookup and prints the case's name when a test fails,
  // instead of the bytes of the struct.
  friend void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }
};

class Fills : public LocalAdNetworkTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(Fills, InterstitialLoadsAndShowsByItsFill) {
  const FillCase& c = GetParam();
  Use(c.fill);
  Listen();
  Net().LoadInterstitial();
  // 0.4 s is just short of the load time and the next 0.2 s passes it, so the two checks enclose
  // the moment the load ends.
  Advance(0.4f);
  EXPECT_FALSE(Net().IsInterstitialReady());
  Advance(0.2f);
  EXPECT_EQ(Net().IsInterstitialReady(), c.ready);
  EXPECT_EQ(events, c.afterLoad);
  events.clear();
  Net().ShowInterstitial();
  EXPECT_TRUE(events.empty());  // never inside the call
  // The show's events were queued by the call and are raised while frames run.
  Step(2);
  EXPECT_EQ(events, c.afterShow);
  EXPECT_FALSE(Net().IsInterstitialReady());  // a show uses the advert up, shown or not
}

// The three fills fail at different points. None fails the load with code 1, and a show without an
// advert then fails with code 2. Fail loads and reports ready like a good advert, and only the
// show fails, also with code 2, so a caller can't rely on readiness alone.
INSTANTIATE_TEST_SUITE_P(
    LocalAdNetwork, Fills,
    ::testing::Values(FillCase{"ready", Fill::Ready, true, {"ready"}, {"opened", "show succeeded"}},
                      FillCase{"none", Fill::None, false, {"load failed 1"}, {"show failed 2"}},
                      FillCase{"fail", Fill::Fail, true, {"ready"}, {"show failed 2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdNetworkTest, InterstitialClosesOnlyAfterItsCountdownOnTheRealClock) {
  Use(Fill::Ready);
  Listen();
  Net().LoadInterstitial();
  Advance(0.6f);
  Net().ShowInterstitial();
  Time::SetTimeScale(0);  // the game freezes under a full-screen advert; the countdown does not
  Advance(1.1f);
  ASSERT_TRUE(Net().Showing());
  // 1.1 s of the 3 s countdown have gone. The 1.9 s that remain are rounded up to 2, so the count
  // doesn't reach 0 while the advert still can't be closed.
  EXPECT_EQ(Net().Showing()->SecondsLeft(), 2);
  // A close that comes too early is refused and changes nothing; the advert goes on showing.
  EXPECT_FALSE(Net().CloseShowing());
  Advance(2.0f);
  EXPECT_TRUE(Net().Showing()->CanClose());
  events.clear();
  EXPECT_TRUE(Net().CloseShowing());
  // The advert is gone as soon as the close is accepted, but its closed event follows in a later
  // frame.
  EXPECT_FALSE(Net().Showing());
  Step(2);
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
  EXPECT_TRUE(Log().Contains("Local ad network: interstitial closed"));
}

TEST_F(LocalAdNetworkTest, RewardedVideoPaysAfterItsTimeReloadsAndPaysNothingWhenClosedEarly) {
  Use(Fill::Ready);
  Listen();
  // Naming the unit here is enough to start loading the video. There is no load call for it in
  // this test, unlike for the interstitial.
  Net().Init("key", {"rewardedvideo", "interstitial", "banner"});
  Advance(0.6f);
  ASSERT_TRUE(Net().IsRewardedVideoAvailable());
  Net().ShowRewardedVideo();
  // 5.2 s passes the 5 s mark, so the video has ended and paid before it is closed.
  Advance(5.2f);
  Net().CloseShowing();
  Advance(0.6f);  // loads again by itself
  EXPECT_TRUE(Net().IsRewardedVideoAvailable());
  // The video turns unavailable before it opens, because showing it uses it up. The last entry is
  // the reload that starts on its own after the close.
  EXPECT_EQ(events, (std::vector<std::string>{"video available", "video unavailable", "video opened", "video started",
                                              "video ended", "video rewarded", "video closed", "video available"}));

  events.clear();
  Net().ShowRewardedVideo();
  Advance(3.2f);  // closable after 3 s, the reward only comes at 5 s
  EXPECT_TRUE(Net().CloseShowing());
  // Runs on past the 5 s mark, to 6.2 s in all, so a reward timer left running after the close
  // would show up here.
  Advance(3.0f);
  EXPECT_EQ(std::count(events.begin(), events.end(), "video rewarded"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "video closed"), 1);
}

TEST_F(LocalAdNetworkTest, OneFullScreenAdvertAtATime) {
  Use(Fill::Ready);
  Listen();
  Net().Init("key", {"rewardedvideo"});
  Net().LoadInterstitial();
  Advance(0.6f);
  Net().ShowInterstitial();
  // Asked for while the interstitial is up, so it is refused with code 3. That code sets it apart
  // from code 2, where there was no advert to show.
  Net().ShowRewardedVideo();
  Step(2);
  EXPECT_NE(std::find(events.begin(), events.end(), "video show failed 3"), events.end());
  EXPECT_TRUE(Net().IsRewardedVideoAvailable());  // refused, not used up
  // The interstitial is still the one on screen; the refused request did not replace it.
  EXPECT_FALSE(Net().Showing()->rewarded);
}

TEST_F(LocalAdNetworkTest, BannerHiddenBeforeItsLoadStaysHiddenAndCreativesComeInTurn) {
  Use(Fill::Ready);
  Net().LoadBanner(AdBannerSize::Banner, AdBannerPlace::Bottom);
  // Hidden while the load is still running. The wish is kept, so the finished load does not bring
  // the banner up by itself.
  Net().HideBanner();
  Advance(0.6f);
  EXPECT_FALSE(Net().ShownBanner());
  // The banner was loaded all along, so it appears at once, with the size and place given to
  // LoadBanner.
  Net().DisplayBanner();
  ASSERT_TRUE(Net().ShownBanner());
  EXPECT_EQ(Net().ShownBanner()->size, AdBannerSize::Banner);
  EXPECT_EQ(Net().ShownBanner()->place, AdBannerPlace::Bottom);
  EXPECT_EQ(Net().ShownBanner()->creative.title, "First");
  Net().LoadBanner(AdBannerSize::Smart, AdBannerPlace::Top);
  EXPECT_FALSE(Net().ShownBanner());  // a reload shows nothing until loaded
  Advance(0.6f);
  // The second load takes the next creative in the list. It is shown without another
  // DisplayBanner, because the earlier call ended the hiding.
  EXPECT_EQ(Net().ShownBanner()->creative.title, "Second");
  Net().DestroyBanner();
  EXPECT_FALSE(Net().ShownBanner());
}

TEST_F(LocalAdNetworkTest, UnfilledRewardedVideoStaysUnavailable) {
  Use(Fill::None);
  Net().Init("key", {"rewardedvideo"});
  // Several load times long, to give repeated attempts room to log again. One line is still all
  // that may appear.
  Advance(2.0f);
  EXPECT_FALSE(Net().IsRewardedVideoAvailable());
  const auto entries = Log().Entries();
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                          [](const LogEntry& e) { return e.text == "Local ad network: rewardedvideo load failed"; }),
            1);
}

TEST_F(LocalAdNetworkTest, UnfilledUnitAskedAgainLogsItsFailureOnceUntilALoadSucceeds) {
  Use(Fill::None);
  Listen();
  // Counts lines with exactly this text, so that the log can be compared with the number of
  // events.
  auto failedLines = [this] {
    const auto entries = Log().Entries();
    return std::count_if(entries.begin(), entries.end(),
                         [](const LogEntry& e) { return e.text == "Local ad network: interstitial load failed"; });
  };
  // Each of the three loads raises its own failure event, so callers always get an answer, but
  // only the first writes to the log.
  for (int i = 0; i < 3; ++i) {
    Net().LoadInterstitial();
    Advance(0.6f);
  }
  EXPECT_EQ(std::count(events.begin(), events.end(), "load failed 1"), 3);
  EXPECT_EQ(failedLines(), 1);
  LocalAdNetworkSettings s = Net().Settings();
  s.interstitial.fill = Fill::Ready;
  Net().SetSettings(s);
  // A load that succeeds arms the log line again. The advert is then shown, so that the later load
  // has to fetch a new one and can fail.
  Net().LoadInterstitial();
  Advance(0.6f);
  Net().ShowInterstitial();  // used up
  s.interstitial.fill = Fill::None;
  Net().SetSettings(s);
  Net().LoadInterstitial();
  Advance(0.6f);
  // One line for the first run of failures and one for the failure after the success.
  EXPECT_EQ(failedLines(), 2);
}

struct SettingsCase {
  const char* name;
  const char* text;
  const char* error;  // part of the message; empty when the file is good
  friend void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }
};

class SettingsFiles : public testing::RuntimeFixture, public ::testing::WithParamInterface<SettingsCase> {};

// A file is taken whole or not at all. On failure the settings passed in keep their values and the
// message names the field at fault.
TEST_P(SettingsFiles, ReadOrRefusedWhole) {
  const SettingsCase& c = GetParam();
  const auto file = DataDir() / "Settings.json";
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before Read opens the file.
  std::ofstream(file) << c.text;
  LocalAdNetworkSettings s;
  // Fail differs from the default None, so the test can tell a kept value from one that was reset.
  // A good file that leaves the banner out puts it back to None.
  s.banner.fill = Fill::Fail;  // a refused file leaves what was there
  std::string error;
  const bool ok = LocalAdNetworkSettings::Read(file, s, error);
  EXPECT_EQ(ok, std::string(c.error).empty()) << error;
  if (ok) {
    EXPECT_EQ(s.interstitial.fill, Fill::Ready);
    EXPECT_FLOAT_EQ(s.interstitial.loadSeconds, 0.25f);
    EXPECT_EQ(s.banner.fill, Fill::None);  // left out: the default
    ASSERT_EQ(s.interstitial.creatives.size(), 1u);
    EXPECT_EQ(s.interstitial.creatives[0].title, "T");
  } else {
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(s.banner.fill, Fill::Fail);
  }
}

// Each bad file breaks one rule: a fill name that is not known, a time below zero, a number where
// text belongs, and text that does not parse. The expected message part gives the unit and the
// field.
INSTANTIATE_TEST_SUITE_P(
    LocalAdNetwork, SettingsFiles,
    ::testing::Values(
        SettingsCase{"good", R"({"interstitial": {"fill": "ready", "loadSeconds": 0.25,
                                 "creatives": [{"picture": "P", "title": "T", "line": "L"}]}})", ""},
        SettingsCase{"unknownFill", R"({"banner": {"fill": "always"}})", "banner/fill"},
        SettingsCase{"negativeSeconds", R"({"rewardedvideo": {"closeAfter": -1}})", "rewardedvideo/closeAfter"},
        SettingsCase{"creativeNotText", R"({"interstitial": {"creatives": [{"title": 3}]}})", "creatives/title"},
        SettingsCase{"notJson", "{fill", "not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

// The view: countdown, then the close button; the pointer and back key held while it shows; back closes it only
// once its button shows.
class ViewTest : public LocalAdNetworkTest {
 protected:
  // The view is handed only the interstitial's root object. The countdown text and the close
  // button are never assigned to it, so it has to reach them as children of that object.
  void SetUp() override {
    GameObject* root = GameObject::Create("Overlay");
    view = root->AddComponent<LocalAdNetworkView>();
    GameObject* inter = GameObject::Create("Interstitial");
    inter->transform()->SetParent(root->transform(), false);
    // Inactive at first, so the test can see the view switch it on.
    inter->SetActive(false);
    GameObject* countdown = GameObject::Create("Countdown");
    countdown->transform()->SetParent(inter->transform(), false);
    text = countdown->AddComponent<Text>();
    close = GameObject::Create("Close");
    close->transform()->SetParent(inter->transform(), false);
    view->interstitialView = Ref<GameObject>(inter);
    // The advert is loaded here, so a test can show it right away.
    Use(Fill::Ready);
    Net().LoadInterstitial();
    Advance(0.6f);
  }
  InputSystem& In() { return runtime().System<InputSystem>(); }
  LocalAdNetworkView* view = nullptr;
  Text* text = nullptr;
  GameObject* close = nullptr;
};

TEST_F(ViewTest, CountsDownThenCloseButtonAndBackKeyClose) {
  Net().ShowInterstitial();
  // The view follows the network in its own frame update, so a frame has to pass before the screen
  // changes.
  Step();
  EXPECT_TRUE(view->interstitialView->activeSelf());
  EXPECT_EQ(text->text, "Close in 3");
  EXPECT_FALSE(close->activeSelf());
  // While the advert is up, it holds the input back from the game beneath.
  EXPECT_TRUE(In().OverlayHeld());
  In().InjectBack();
  Step();
  EXPECT_TRUE(Net().Showing());  // too early: back does nothing
  // With the frames before it, this passes the 3 s countdown. The text empties and the button
  // takes its place.
  Advance(3.0f);
  EXPECT_TRUE(close->activeSelf());
  EXPECT_EQ(text->text, "");
  In().InjectBack();
  Step();
  EXPECT_FALSE(Net().Showing());
  EXPECT_FALSE(view->interstitialView->activeSelf());
  // The hold has to end with the advert, or the game would get no input afterwards.
  EXPECT_FALSE(In().OverlayHeld());
}

}  // namespace
}  // namespace engine
