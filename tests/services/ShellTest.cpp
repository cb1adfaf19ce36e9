// The application shell: the splash's timeline and its failures, the exit watcher and dialog, screen sleep across
// pause, focus and quit, and the once-only version actions.
#include "tests/services/AdvertFixture.h"

#include <stdexcept>

#include "engine/input/InputSystem.h"
#include "engine/object/Find.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/library/VorbelManagers.h"
#include "services/shell/AppVersionAction.h"
#include "services/shell/CheckExitGame.h"
#include "services/shell/ExitGame.h"
#include "services/shell/InterstitialAdStateButton.h"
#include "services/shell/NoADAvailable.h"
#include "services/shell/SDKBannarTest.h"
#include "services/shell/SDKDemoScene.h"
#include "services/shell/ScreenSleepManager.h"
#include "services/shell/SplashScreen.h"

namespace services_test {
namespace {

using T = SDKManager::InterstitialAdsType;

// Runs the shell's components in a simulated runtime and judges them by the active scene, the log,
// the counters and the device's state. The splash tests advance time to just before and just after
// each expected step of the timeline. The exit tests inject a back key and count the dialogs and
// the interstitial requests that follow. The later groups cover screen sleep, version actions and
// small test-scene components, with tables of cases where only the inputs differ.
std::string Active() {
  engine::Scene* s = engine::SceneManager::GetActiveScene();
  return s ? s->name() : "";
}

class Splash : public AdvertFixture {
 protected:
  // A splash with `logos` logos (0.5 s show, 1 s keep, 0.5 s hide), the first-start scene "Garage".
  SplashScreen* Make(int logos, const std::string& preload = "", const std::string& firstStart = "Garage") {
    engine::GameObject* image = engine::GameObject::Create("splashImage");
    image->AddComponent<engine::Image>();
    // The image starts inactive, so showing it is left to the splash.
    image->SetActive(false);
    auto* splash = engine::GameObject::Create("SplashScreen")->AddComponent<SplashScreen>();
    splash->splashImage = engine::Ref<engine::Image>(image->GetComponent<engine::Image>());
    splash->preloadScene = preload;
    splash->firstStartUpScene = firstStart;
    // The loading advert is switched on for every splash here, so a run without one shows a rule
    // of the splash and not a missing setting.
    splash->showSplashLoadingAd = true;
    for (int i = 0; i < logos; ++i) splash->splashAnims.push_back({nullptr, {}, {1, 1, 1, 1}, 0.5f, 1.0f, 0.5f, {}, false});
    return splash;
  }
};

struct StartCase {
  const char* name;
  int logos;
  float loadStartsBy;  // the display count is made when the load starts
};

class SplashStart : public Splash, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SplashStart, LoadStartsAfterItsDelay) {
  const StartCase& c = GetParam();
  Make(c.logos);
  // The counter is read 0.05 s before and 0.05 s after the expected moment. For one logo that is
  // at 0.95 s, where it must still be 0, and at 1.05 s, where it must be 1.
  Advance(c.loadStartsBy - 0.05f);
  EXPECT_EQ(Counter("splashscreen display times {0}"), 0);
  Advance(0.1f);
  EXPECT_EQ(Counter("splashscreen display times {0}"), 1);
  EXPECT_TRUE(Log().Contains("Splash logos: " + std::to_string(c.logos)));
}

INSTANTIATE_TEST_SUITE_P(Splash, SplashStart,
                         ::testing::Values(StartCase{"twoLogos", 2, 0.1f}, StartCase{"oneLogo", 1, 1.0f},
                                           StartCase{"noLogo", 0, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Splash, FirstRunEntersTheFirstStartSceneAfterTheLogosWithoutAnAdvert) {
  Fills(Fill::Ready, Fill::None, Fill::None);
  Make(2);
  Advance(3.3f);  // the last logo ends at 0.5 + 1 + 0.5 + 0.5 + 1 = 3.5 s
  EXPECT_NE(Active(), "Garage");
  // The mark is already set while the logos still run and Garage is not active, so it does not
  // mean that the first scene was reached.
  EXPECT_EQ(Counter("hasStartUpBefore"), 1);  // marked as soon as the main load starts
  // This brings the time to 3.7 s, just past the end of the last logo at 3.5 s.
  Advance(0.4f);
  EXPECT_EQ(Active(), "Garage");
  // An extra second gives a late advert the chance to appear. A ready interstitial is at hand, so
  // its absence is the splash's own choice.
  Advance(1.0f);
  EXPECT_TRUE(Log().Contains("diable showSplashLoadingAd while directly enter Garage"));
  EXPECT_EQ(Showing(), "none");
  EXPECT_FALSE(Log().Contains("ShowInterstitialAds : "));
}

TEST_F(Splash, LaterRunWithPromotionOffAsksForTheInterstitialRightAfterTheLogos) {
  // Must be stored before the splash is made: this mark alone turns the run into a later one.
  engine::Preferences::SetInt("hasStartUpBefore", 1);
  Fills(Fill::Ready, Fill::None, Fill::None);
  Make(2);
  // The same 3.7 s as on a first run: with promotion off there is no list to wait for, so the
  // scene and the interstitial follow the logos directly.
  Advance(3.7f);
  EXPECT_EQ(Active(), "Garage");
  EXPECT_EQ(Showing(), "interstitial");
  EXPECT_EQ(Counter("splashscreen_interstitial popup times {0}"), 1);
  int activations = 0;
  // The whole text is compared and each match adds 1, so a second activation of the scene would
  // show up as 2.
  for (const auto& e : Log().Entries()) activations += e.text == "Splash activate: Garage";
  EXPECT_EQ(activations, 1);
}

TEST_F(Splash, LaterRunWaitsForAListThatCanStillBecomeReadyOnlyUntilItsTimeOut) {
  engine::Preferences::SetInt("hasStartUpBefore", 1);
  Make(2);
  Step(2);  // the facade has made the promotion manager and it has started
  PromotionAnswered(0);  // promotion on, but nothing listed
  // The logos were over at 3.5 s, so at 9 s only the wait for the list can be holding the scene
  // back.
  Advance(9.0f);
  EXPECT_NE(Active(), "Garage");
  // The total is now about 10.5 s, past the 10 s limit, and the scene must open although the list
  // never became ready.
  Advance(1.5f);  // 10 s from the splash's start
  EXPECT_EQ(Active(), "Garage");
}

struct FailCase {
  const char* name;
  const char* preload;
  const char* firstStart;
  const char* error;
};

class SplashFailure : public Splash, public ::testing::WithParamInterface<FailCase> {};

// A missing preload scene is logged and passed over. A missing first-start scene is logged too,
// and the splash still ends in Garage. Either way the player is not left on the logos.
TEST_P(SplashFailure, MissingScenesNeverHoldTheSplash) {
  const FailCase& c = GetParam();
  Make(2, c.preload, c.firstStart);
  // 6 s is well past the 3.5 s of the two logos, which leaves time for the failed load and what
  // follows it.
  Advance(6.0f);
  EXPECT_EQ(Active(), "Garage");
  EXPECT_TRUE(Log().Contains(c.error, engine::LogLevel::Error)) << c.error;
}

INSTANTIATE_TEST_SUITE_P(
    Splash, SplashFailure,
    ::testing::Values(FailCase{"preload", "NoSuchCity", "Garage", "the preload scene \"NoSuchCity\" cannot be loaded"},
                      FailCase{"firstStart", "", "NoSuchGarage", "the first-start scene \"NoSuchGarage\""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- exit -----------------------------------------------------------------------------------------------------

class Exit : public AdvertFixture {
 protected:
  // Without the dialog, the template field is left unset, which is the state the missing-template
  // test needs.
  CheckExitGame* Watcher(bool adFirst = true, bool withDialog = true) {
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<CheckExitGame>();
    watcher->showAdaBeforeDialog = adFirst;
    if (withDialog) watcher->exitGamePrefab = engine::Resources::Load<engine::Template>("UI/ExitGame");
    return watcher;
  }
  void Back() {
    runtime().System<engine::InputSystem>().InjectBack();
    // Two frames pass after the key, so the watcher has both read it and acted on it before
    // callers count dialogs and requests.
    Step(2);
  }
  int Dialogs() {
    int n = 0;
    for (auto* d : engine::FindObjectsOfType<ExitGame>()) n += d != nullptr;
    return n;
  }
  int Requests() {
    int n = 0;
    // Matches only entries that begin with this text. A request is counted from its log line,
    // whether or not an advert then shows.
    for (const auto& e : Log().Entries()) n += e.text.rfind("ShowInterstitialAds : ", 0) == 0;
    return n;
  }
};

TEST_F(Exit, BackAsksForAnInterstitialThenOpensOneDialog) {
  Fills(Fill::Ready, Fill::None, Fill::None);
  StartFacade();
  CheckExitGame* watcher = Watcher();
  Back();
  EXPECT_EQ(Dialogs(), 1);
  // One press does both: it asks for the advert and opens the dialog, and the dialog does not wait
  // for the advert to be closed.
  EXPECT_EQ(Requests(), 1);
  EXPECT_EQ(watcher->exitGameInstance->name(), "ExitGame");
  EXPECT_EQ(Counter("exit page display times {0}"), 1);
  Advance(3.1f);
  Net().CloseShowing();
  // The advert is closed first, so the open dialog is the only thing left that can keep this press
  // from opening another.
  Back();  // the dialog is open: nothing
  EXPECT_EQ(Dialogs(), 1);
  watcher->exitGameInstance->GetComponent<ExitGame>()->No();
  // The frame lets the dialog go, so that the next back key finds none open and makes a new one.
  Step();
  EXPECT_EQ(Counter("exit page close tap times {0}"), 1);
  Back();
  EXPECT_EQ(Dialogs(), 1);  // open again
}

struct QuietCase {
  const char* name;
  const char* scene;
  bool listShowing;
};

// Each row gives one reason to ignore the back key. The key must then neither open a dialog nor
// ask for an advert, so the watcher has to check these conditions before it does either.
class ExitQuiet : public Exit, public ::testing::WithParamInterface<QuietCase> {};

TEST_P(ExitQuiet, BackDoesNothing) {
  const QuietCase& c = GetParam();
  StartFacade();
  Watcher();
  if (c.scene[0]) runtime().SetActiveScene(runtime().CreateScene(c.scene, -1));
  if (c.listShowing) {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    engine::GameObject* root = engine::GameObject::Create("Root");
    // The list is given a root of its own and switched on, which is enough for the watcher to take
    // it as showing.
    list->rootItem = engine::Ref<engine::GameObject>(root);
    list->gameObject()->SetActive(true);
  }
  Back();
  EXPECT_EQ(Dialogs(), 0);
  EXPECT_EQ(Requests(), 0);
}

// "BigLoadingRoom" shows that the scene is recognised by "Loading" anywhere in its name and not by
// the exact name.
INSTANTIATE_TEST_SUITE_P(Exit, ExitQuiet,
                         ::testing::Values(QuietCase{"loadingScene", "Loading", false},
                                           QuietCase{"sceneNamedLoading", "BigLoadingRoom", false},
                                           QuietCase{"moreGamesShowing", "", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Exit, WithoutAnAdvertFirstOnlyTheDialogOpens) {
  StartFacade();
  Watcher(false);
  Back();
  EXPECT_EQ(Dialogs(), 1);
  EXPECT_EQ(Requests(), 0);
}

TEST_F(Exit, MissingTemplateIsReportedEveryFrameAndTheAdvertIsStillAskedFor) {
  Fills(Fill::Ready, Fill::None, Fill::None);
  StartFacade();
  Watcher(true, false);
  Back();
  EXPECT_EQ(Dialogs(), 0);
  EXPECT_EQ(Requests(), 1);
  // Back steps two frames and the missing template is reported in each, hence at least 2 errors.
  // The advert request must not repeat along with them: it stays at 1.
  EXPECT_GE(Log().Count(engine::LogLevel::Error), 2);
  EXPECT_TRUE(Log().Contains("Watcher --> Null ExitGame Prefab", engine::LogLevel::Error));
}

TEST_F(Exit, MoreGamesClosesTheDialogAndShowsTheStartUpList) {
  StartFacade();
  Watcher(false);
  // Frames are needed before the answer is given, so that the promotion side exists to receive it.
  Step(2);
  PromotionAnswered(3);
  PromotMoreGamesList* list = PromotMoreGamesList::Instance();
  ASSERT_NE(list, nullptr);
  list->requireResourceReady = false;  // listed games are enough here
  // A negative minimum removes the list's own start-up delay, which would otherwise hold back the
  // display within the two frames below.
  PromotMoreGamesList::minWaitForInit = -1;
  Back();
  ASSERT_EQ(Dialogs(), 1);
  engine::FindObjectOfType<ExitGame>()->ShowMoreGame();
  // The dialog has to be gone and the list showing within these frames; the dialog only hands over
  // to the list and does not stay behind it.
  Step(2);
  EXPECT_EQ(Dialogs(), 0);
  EXPECT_TRUE(list->InShowingPromotMoregameList());
  Back();
  EXPECT_EQ(Dialogs(), 0) << "the back key stays quiet while the list shows";
}

TEST_F(Exit, QuitCountsAndQuits) {
  StartFacade();
  Watcher();
  Back();
  engine::FindObjectOfType<ExitGame>()->Yes();
  EXPECT_EQ(Counter("exit page exit tap times {0}"), 1);
  // The runtime records the request to quit and the test goes on, so the counter and the log line
  // can still be checked.
  EXPECT_TRUE(runtime().QuitRequested());
  EXPECT_TRUE(Log().Contains("Quit Game"));
}

// ---- screen sleep ---------------------------------------------------------------------------------------------

struct SleepCase {
  const char* name;
  bool awake, restore;  // disableScreenSleepWhenFocuson, enableScreenSlepWhenQuit
  std::vector<int> values;  // after start, pause, resume, blur, focus, quit
};

class Sleep : public engine::testing::RuntimeFixture, public ::testing::WithParamInterface<SleepCase> {};

TEST_P(Sleep, FollowsPauseFocusAndQuit) {
  const SleepCase& c = GetParam();
  auto* manager = engine::GameObject::Create("Sleep")->AddComponent<ScreenSleepManager>();
  manager->disableScreenSleepWhenFocuson = c.awake;
  manager->enableScreenSlepWhenQuit = c.restore;
  // The starting value 30 differs from both values the manager sets, so a 30 in the results means
  // that it has not touched the timeout yet.
  runtime().GetDevice().SetScreenSleepTimeout(30);
  std::vector<int> values;
  auto note = [&] { values.push_back(runtime().GetDevice().ScreenSleepTimeout()); };
  // The first frame lets the manager start; the first noted value is thus its choice at start and
  // not the one set by hand.
  Step();
  note();
  // The comma runs the change first and notes the timeout after it, so each value belongs to the
  // event beside it.
  runtime().SetPaused(true), note();
  runtime().SetPaused(false), note();
  runtime().SetFocused(false), note();
  runtime().SetFocused(true), note();
  runtime().Quit(), note();
  EXPECT_EQ(values, c.values);
}

// The value -1 occurs only in rows that force the screen awake and -2 only in rows that restore
// it. With both, the two alternate: start -1, pause -2, resume -1, blur -2, focus -1, quit -2.
// With restoring off, -1 stays through pause, blur and quit. With forcing off, the 30 lasts until
// the first pause, and nothing brings it back.
INSTANTIATE_TEST_SUITE_P(ScreenSleep, Sleep,
                         ::testing::Values(SleepCase{"both", true, true, {-1, -2, -1, -2, -1, -2}},
                                           SleepCase{"neverForcedAwake", false, true, {30, -2, -2, -2, -2, -2}},
                                           SleepCase{"neverRestored", true, false, {-1, -1, -1, -1, -1, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertFixture, SleepLinesAndALaterCopyRemovesItself) {
  engine::GameObject::Create("Sleep")->AddComponent<ScreenSleepManager>();
  Step();
  engine::GameObject* copy = engine::GameObject::Create("Copy");
  copy->AddComponent<ScreenSleepManager>();
  // The reference is taken while the copy still exists and turns false once the object is gone.
  // The raw pointer must not be used after the steps.
  const engine::Ref<engine::GameObject> copyRef(copy);
  Step(2);
  EXPECT_FALSE(copyRef);
  // The pause and quit lines must come from the first manager, which shows that the copy removed
  // itself and left the original working.
  runtime().SetPaused(true);
  runtime().Quit();
  EXPECT_TRUE(Log().Contains("Application pause True Sleep Time Out -2"));
  EXPECT_TRUE(Log().Contains("Application quit Sleep Time Out -2"));
}

// ---- version actions ------------------------------------------------------------------------------------------

TEST_F(AdvertFixture, VersionActionsRunOnceEvenWhenTheyFail) {
  int runs = 0;
  // One action that works, one that throws and one without a function: the three ways an entry can
  // turn out.
  std::vector<AppVersionAction::VersionAction> actions{
      {"1.0", "1", [&] { ++runs; }},
      {"1.1", "2", [] { throw std::runtime_error("broken"); }},
      {"1.2", "3", nullptr}};
  AppVersionAction::VersionAction::CheckAndInvoke(actions);
  // The second pass works on the same list and must find every entry marked already. That is why
  // runs stays at 1.
  AppVersionAction::VersionAction::CheckAndInvoke(actions);
  EXPECT_EQ(runs, 1);
  for (const char* key : {"VersionAction (1.0:1)", "VersionAction (1.1:2)", "VersionAction (1.2:3)"}) {
    // The mark is stored for the failing and the empty entry as well, so an action that threw is
    // not tried again on a later pass.
    EXPECT_EQ(Counter(key), 1) << key;
    EXPECT_TRUE(Log().Contains(std::string(key) + " Has Been Invoke Addition Action")) << key;
  }
  EXPECT_TRUE(Log().Contains("VersionAction (1.1:2) exception Invoke Addition Action : broken"));
  EXPECT_TRUE(Log().Contains("VersionAction (1.0:1) end Invoke Addition Action"));
  // The closing line is reached although the second action threw: an exception is caught for its
  // own entry and does not stop the rest.
  EXPECT_TRUE(Log().Contains("End VersionAction Checker"));
}

// ---- test-scene pieces ----------------------------------------------------------------------------------------

struct StateCase {
  const char* name;
  SDKManager::InterstitialAdsType type;
  bool autoDetect;
  bool network, house, fullScreen;  // ready
  bool available;
};

// Each row makes some kinds of interstitial ready and says whether the button should look
// available. Without auto-detect only its own type counts, so a ready house advert does not help a
// network button. With auto-detect another ready kind will do, such as the full-screen one.
class StateButton : public AdvertFixture, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateButton, ShowsTheLookOfItsTypesAvailability) {
  const StateCase& c = GetParam();
  Fills(c.network ? Fill::Ready : Fill::None, Fill::None, Fill::None);
  StartFacade();
  PromotionAnswered(0, false, c.house, c.fullScreen);
  auto* button = engine::GameObject::Create("State")->AddComponent<InterstitialAdStateButton>();
  button->adType = c.type;
  button->autoDetectAdStateAndChangeType = c.autoDetect;
  engine::GameObject* on = engine::GameObject::Create("on");
  engine::GameObject* off = engine::GameObject::Create("off");
  button->availableStateItems = {engine::Ref<engine::GameObject>(on), {}};  // a missing entry is skipped
  button->noAvailableStateItems = {engine::Ref<engine::GameObject>(off)};
  // The type and the item lists are set after the component was added, so frames must pass before
  // the looks reflect them.
  Step(2);
  EXPECT_EQ(on->activeSelf(), c.available);
  // Both sides are checked because the two looks must be opposite: exactly one of the groups is
  // active in every row.
  EXPECT_EQ(off->activeSelf(), !c.available);
}

INSTANTIATE_TEST_SUITE_P(
    InterstitialAdState, StateButton,
    ::testing::Values(StateCase{"networkTypeOnlyHouseReady", T::InterstitialAd, false, false, true, false, false},
                      StateCase{"anyTypeFullScreenReady", T::InterstitialAd, true, false, false, true, true},
                      StateCase{"houseTypeHouseReady", T::InterstitialHouseAd, false, false, true, false, true},
                      StateCase{"nothingReady", T::InterstitialAd, true, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertFixture, SdkSceneAsksForAHouseInterstitialOnlyOnItsFirstCount) {
  Fills(Fill::Ready, Fill::None, Fill::None);
  StartFacade();
  for (int count : {1, 2}) {
    // The shared count is set before the component is added, because it decides the type asked
    // for: 1 gives the house interstitial, 2 the network one.
    SDKDemoScene::count = count;
    engine::GameObject::Create("Demo")->AddComponent<SDKDemoScene>();  // the empty game scene name fits any scene
  }
  EXPECT_TRUE(Log().Contains("ShowInterstitialAds : True --> ad type :InterstitialHouseAd"));
  EXPECT_TRUE(Log().Contains("ShowInterstitialAds : True --> ad type :InterstitialAd"));
}

// StartFacade is deliberately absent here: each of the three calls has to return without a loader
// and without bringing the facade to life.
TEST_F(AdvertFixture, BannerTestWithoutALoaderDoesNothing) {
  auto* test = engine::GameObject::Create("BannerTest")->AddComponent<SDKBannarTest>();
  Step();
  test->ChangeAdsBannerSizeType(nullptr);
  test->CloseBannerAd();
  test->ShowBannerAd();
  EXPECT_FALSE(AdNetworkAdsManagers::IsWantShowShowBanner());
  // Reads the facade without creating it. Asking through Instance() would make one and spoil the
  // check.
  EXPECT_EQ(SDKManager::UnSafeInstance(), nullptr);  // nothing asked the facade
}

TEST_F(AdvertFixture, NoAdvertTipOpensTheMessageDialogAsANotice) {
  auto* button = engine::GameObject::Create("NoAd")->AddComponent<NoADAvailable>();
  button->OnClick();
  InfoWindowsCtrl* dialog = InfoWindowsCtrl::Sington();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->info->text, "Please check you internet connection!");
  // The dialog hides a button by scaling it to 0, so its scale tells whether it shows: OK at 1 and
  // Yes at 0 make this a notice and not a question.
  EXPECT_EQ(dialog->ok->transform()->localScale().x, 1) << "a notice shows its OK button";
  EXPECT_EQ(dialog->yes->transform()->localScale().x, 0);
}

}  // namespace
}  // namespace services_test
