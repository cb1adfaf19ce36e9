// The promotion item views and the manager's house adverts: views made from their templates, waiting and
// rotation, the banner's layout and wish, its locks, and the interstitials; over a manager whose ready lists are
// set by hand (no server).
#include <gtest/gtest.h>

#include "engine/runtime/Screen.h"
#include "engine/object/ObjectHost.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "promotion/library/PromotBanner.h"
#include "promotion/library/PromotCanvasOrientation.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/PromotFullScreenInterstital.h"
#include "promotion/library/PromotGeneralItem.h"
#include "promotion/library/PromotInterstital.h"
#include "promotion/library/VorbelManagers.h"

namespace {

using Vorbel::PromotBanner;
using Vorbel::PromotGamePtr;
using Vorbel::PromotItem;
using Kind = Vorbel::PromotResourceType;

// Gives each test a manager with promotion on and no games. Tests put games in through Game and
// Ready, call the manager's static functions as a program would, and read the outcome from the
// views and the log.
class Items : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    manager = VorbelManagers::Instance();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can use
    // manager without checking it.
    ASSERT_NE(manager, nullptr);
    Step();  // the manager's start: offline, promotion off
    // Has to follow the Step above, or the manager's start would switch promotion off again.
    VorbelManagers::enablePromot(true);
  }
  // A game whose pictures of every kind count as downloaded.
  PromotGamePtr Game(const std::string& id) {
    auto game = std::make_shared<Vorbel::PromotResponseBodyGameInfoAndResource>();
    game->game_id = id;
    game->name = "Game " + id;
    // ShortVideo is left out on purpose of the ready kinds: the general item test needs a kind
    // that no game has.
    for (Kind kind : {Kind::Icon, Kind::InterstitialHouseAd, Kind::FullScreenHouseAd}) {
      auto resource = std::make_shared<Vorbel::PromotResponseBodyResourceInfo>();
      resource->resource_type = kind;
      // The kind's number is appended so that the three resources of one game get different ids.
      resource->resource_id = id + std::to_string(static_cast<int>(kind));
      resource->name = "picture.png";
      game->resources.push_back(resource);
      auto loader = std::make_shared<Vorbel::PromotResourceInfoLoader>(resource);
      // Set by hand, with no file behind it. A loader in this state is what makes the resource
      // count as ready.
      loader->state = Vorbel::PromotResourceInfoLoaderState::Success;
      // A side effect on the manager: each call adds loaders to its lists, and Ready never removes
      // them. Create a game once per test and reuse the pointer.
      Vorbel::PromotResourceInfoLoaderArray::GetLoaders(manager->items, kind).push_back(loader);
    }
    return game;
  }
  // The games the banner and both interstitials may show.
  void Ready(const Vorbel::PromotGameList& games) {
    // Replaces the lists instead of adding to them, so Ready({}) empties them all. The views are
    // not told; a waiting one finds the change at its next check.
    manager->promotGames = games;
    manager->promotBannerResourceReadyGames = games;
    // Both the interstitial's full list and its ready list are set, as if every listed game had
    // finished loading.
    manager->promotInterstitialGames = manager->promotInterstitialResourceReadyGames = games;
    manager->promotFullScreenInterstitialGames = manager->promotFullScreenInterstitialResourceReadyGames = games;
  }
  int Lines(const std::string& start) {
    int n = 0;
    // rfind with position 0 can match only at the start of the text, so this is a prefix test; its
    // true or false adds 1 or 0.
    for (const auto& e : Log().Entries()) n += e.text.rfind(start, 0) == 0;
    return n;
  }
  // Null until a banner has been made, and again after the manager is initialised anew.
  PromotBanner* Banner() { return manager->currentPromotBannerItem.Get(); }
  bool BannerOnScreen() {
    // Both objects matter: hiding the banner switches off its game object, while a banner waiting
    // for a game stays active and only its itemRoot is off.
    return Banner() && Banner()->gameObject()->activeSelf() && Banner()->itemRoot->activeSelf();
  }
  VorbelManagers* manager = nullptr;
};

// ---- views from their templates ---------------------------------------------------------------------------------

TEST_F(Items, EachHouseViewIsMadeFromItsTemplateKeptAcrossScenesAndFilledWithAReadyGame) {
  Ready({Game("102")});
  VorbelManagers::ShowInterstitialAds();
  VorbelManagers::ShowFullScreenInterstitialAds();
  VorbelManagers::ShowBannerAd();
  // The three views have different types, so the list names their common base to let one loop
  // check them all.
  for (PromotItem* view : std::initializer_list<PromotItem*>{manager->currentPromotInterstital.Get(),
                                                              manager->currentPromotFullScreenInterstital.Get(),
                                                              Banner()}) {
    ASSERT_NE(view, nullptr);
    const std::string type = view->GetType().Name();
    EXPECT_TRUE(view->itemRoot->activeSelf()) << type;
    EXPECT_EQ(view->detailItem->gameInfo->game_id, "102") << type;
    // Exactly one line per view: showing a game once must count as one impression, not two.
    EXPECT_EQ(Lines("Promot item: " + type + " -> 102 -> Time:"), 1) << type;
    EXPECT_EQ(view->gameObject()->scene(), engine::ObjectHost::Current()->PersistentScene()) << type;
  }
  EXPECT_TRUE(VorbelManagers::InShowingInterstitalTypePromotItem());
  // The banner stays open throughout, so the false answer after these two closings also shows that
  // a banner does not count as an interstitial.
  manager->currentPromotInterstital->Close();
  manager->currentPromotFullScreenInterstital->Close();
  EXPECT_FALSE(VorbelManagers::InShowingInterstitalTypePromotItem());
}

// Each promotion window is a canvas of its own, scaled from 1280 x 720 and kept in step with the screen's turns.
TEST_F(Items, EveryWindowsTemplateIsItsOwnTurningCanvas) {
  for (const char* name : {"PromotBanner", "PromotInterstital", "PromotFullScreenInterstital", "PromotMoregames",
                           "PromotMoreGamesList"}) {
    auto original = engine::Resources::Load<engine::Template>(name, true);
    // Stops the test at the first missing template, since the checks after it would use a null
    // window.
    ASSERT_TRUE(original) << name;
    engine::GameObject* window = engine::Instantiate(original);
    ASSERT_NE(window, nullptr) << name;
    EXPECT_NE(window->GetComponent<engine::Canvas>(), nullptr) << name;
    auto* scaler = window->GetComponent<engine::CanvasScaler>();
    ASSERT_NE(scaler, nullptr) << name;
    EXPECT_EQ(scaler->referenceResolution, engine::Vector2(1280, 720)) << name;
    EXPECT_NE(window->GetComponent<Vorbel::PromotCanvasOrientation>(), nullptr) << name;
    // Each window is removed before the next one is made, so the canvases don't pile up in the
    // scene.
    engine::Destroy(window);
  }
}

TEST_F(Items, AViewWithoutItsTemplateIsAnErrorAndStaysUnset) {
  engine::Ref<Vorbel::PromotItem_UnSpecialItem> item;  // no template of that name ships
  // No name is passed: Display takes the template's name from the type of the Ref. A failure shows
  // both in the null return and in the Ref, which stays empty.
  EXPECT_EQ(PromotItem::Display(item), nullptr);
  EXPECT_FALSE(item);
  EXPECT_TRUE(Log().Contains("No promotion view template \"PromotItem_UnSpecialItem\"", engine::LogLevel::Error));
}

TEST_F(Items, NoReadyInterstitialShowsNothingAndOpeningTheWindowAnswersTrue) {
  VorbelManagers::ShowInterstitialAds();
  // No view is made at all here, unlike the banner, which is created without a game and waits for
  // one.
  EXPECT_FALSE(manager->currentPromotInterstital);
  // The tabbed window opens from its template whatever is listed, and the answer is true either way.
  EXPECT_TRUE(VorbelManagers::OpenPromotMoreGames(false));
  EXPECT_TRUE(VorbelManagers::InShowingPromotMoregames());
}

TEST_F(Items, AGeneralItemShowsOnlyGamesWhoseResourcesOfItsKindsAreReady) {
  Ready({Game("101")});  // its pictures, not its video
  // Every kind an item lists must be ready. The second item has its Icon but no ShortVideo loader,
  // so it goes on waiting with empty details.
  for (const auto& [kinds, shows] : std::vector<std::pair<std::vector<Kind>, bool>>{
           {{Kind::InterstitialHouseAd, Kind::Icon}, true}, {{Kind::Icon, Kind::ShortVideo}, false}}) {
    auto* item = engine::GameObject::Create("item")->AddComponent<Vorbel::PromotItem_UnSpecialItem>();
    item->resourceTypes = kinds;
    item->detailItem = engine::Ref<Vorbel::PromotDetailFillItem>(
        engine::GameObject::Create("detail")->AddComponent<Vorbel::PromotDetailFillItem>());
    // Called directly so that the result does not depend on which frame the test happens to be at.
    item->CheckInfoState();
    EXPECT_EQ(item->waitToShow(), !shows) << kinds.size();
    EXPECT_EQ(item->detailItem->gameInfo != nullptr, shows);
  }
}

// ---- waiting and rotation ----------------------------------------------------------------------------------------

TEST_F(Items, AWaitingItemLooksAgainOnEvery30thFrameOnly) {
  // With nothing ready the banner is still made, but it waits with its root switched off.
  Ready({});
  VorbelManagers::ShowBannerAd();
  ASSERT_NE(Banner(), nullptr);
  EXPECT_TRUE(Banner()->waitToShow());
  EXPECT_FALSE(Banner()->itemRoot->activeSelf());
  Ready({Game("101")});
  // The limit of 40 in the loop ends the test with a failure instead of hanging if the item never
  // wakes.
  int frames = 0;
  while (!Banner()->itemRoot->activeSelf() && frames < 40) Step(), ++frames;
  // From any frame the next multiple of 30 is at most 30 steps away; starting at frame 5, for
  // instance, it takes 25.
  EXPECT_LE(frames, 30);
  // The loop stops on the very step that shows the item, so the frame count read here is the one
  // on which it looked.
  EXPECT_EQ(engine::Time::frameCount() % 30, 0);
  EXPECT_EQ(Banner()->detailItem->gameInfo->game_id, "101");
}

TEST_F(Items, RotationShowsTheOnlyGameAgainWithAnotherImpressionAndZeroNeverRotates) {
  Ready({Game("101")});
  VorbelManagers::ShowBannerAd();
  // Interval and time left are separate: the first is used for later rounds, the second is the
  // countdown already running. Setting only the interval would leave the old countdown to run out
  // first.
  Banner()->updateBanenrTimeInterval = 1;
  Banner()->updateBanenrTimeLeft = 1;
  const size_t shown = manager->currentDisplayedEventIds.size();
  // Long enough for one rotation and too short for a second, which would need 2 seconds.
  Advance(1.2f);
  // One line from the first showing and one from the rotation, although the game is the same.
  EXPECT_EQ(Lines("Promot item: PromotBanner -> 101"), 2);
  EXPECT_EQ(manager->currentDisplayedEventIds.size(), shown + 1);

  Banner()->updateBanenrTimeInterval = 0;
  // Longer than the old interval, so a countdown still in effect would have added a third line.
  Advance(2.5f);
  EXPECT_EQ(Lines("Promot item: PromotBanner -> 101"), 2);
}

TEST_F(Items, WhenNoGameIsLeftTheNextCheckHidesTheItemAndClearsItsDetails) {
  Ready({Game("101")});
  VorbelManagers::ShowBannerAd();
  ASSERT_TRUE(Banner()->itemRoot->activeSelf());
  // The game remains in the ready lists; with promotion off it just no longer qualifies. The item
  // then goes back to waiting and is not destroyed.
  VorbelManagers::enablePromot(false);
  Banner()->CheckInfoState();
  EXPECT_FALSE(Banner()->itemRoot->activeSelf());
  EXPECT_FALSE(Banner()->detailItem->gameInfo);
  EXPECT_TRUE(Banner()->waitToShow());
}

// ---- the banner's layout -----------------------------------------------------------------------------------------

struct LayoutCase {
  const char* name;
  PromotBannerType type;
  PromotBannerPosition position;
  int screenWidth, screenHeight;
  // The expected results: the strip's size, the point used for both its minimum and maximum
  // anchor, and its anchored position.
  engine::Vector2 size, anchor, position2;
  friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }
};

// Builds its banner by hand from plain objects, so it needs neither the manager nor a template.
class BannerLayout : public engine::testing::RuntimeFixture, public ::testing::WithParamInterface<LayoutCase> {};

// A banner on a canvas 1000.7 wide by reference (the width's whole part counts), with a portrait preset of its
// own and no SmartBanner preset in portrait.
TEST_P(BannerLayout, TheStripTakesItsPresetAndLiesAgainstItsEdge) {
  const LayoutCase& c = GetParam();
  // Set before the canvas exists, so the layout sees the final orientation; it decides which
  // preset list is used.
  engine::Screen::SetResolution(c.screenWidth, c.screenHeight, false);
  Vorbel::PromotDebug::SetDebug(true);
  auto* root = engine::GameObject::Create("canvas");
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  root->AddComponent<engine::CanvasScaler>()->referenceResolution = {1000.7f, 600};
  auto* strip = engine::GameObject::Create("strip");
  auto* rect = strip->AddComponent<engine::RectTransform>();
  strip->transform()->SetParent(root->transform(), false);
  // Starting values that no preset produces, so an untouched strip can be recognised by its 10 x
  // 10 size.
  rect->SetSizeDelta({10, 10});
  rect->SetAnchoredPosition({3, 3});
  auto* banner = root->AddComponent<PromotBanner>();
  // The layout is applied to the object holding the detail item, here the strip, and not to the
  // banner's own object.
  banner->detailItem = engine::Ref<Vorbel::PromotDetailFillItem>(strip->AddComponent<Vorbel::PromotDetailFillItem>());
  // Each preset holds a type, a share of the canvas width and a height in canvas units.
  banner->bannerSizeLandscapePreset = {{PromotBannerType::Banner, 0.6f, 100}, {PromotBannerType::SmartBanner, 1, 90}};
  banner->bannerSizePortraitPreset = {{PromotBannerType::Banner, 0.5f, 80}};
  banner->SetToTargetLayout(c.type, c.position);
  EXPECT_EQ(rect->sizeDelta(), c.size);
  EXPECT_EQ(rect->anchorMin(), c.anchor);
  EXPECT_EQ(rect->anchorMax(), c.anchor);
  EXPECT_EQ(rect->anchoredPosition(), c.position2);
  // Compares two truth values: the message must be in the log when the strip kept its starting
  // size and absent in every other case.
  EXPECT_EQ(Log().Contains("Not Such Type Banner:SmartBanner"), c.size == engine::Vector2(10, 10));
}

// Widths are the share times 1000: 0.6 gives 600, 1 gives 1000 and 0.5 gives 500. The position is
// half the height inward from the edge: a height of 100 at the top gives -50, and 90 at the bottom
// gives 45. In the last case the anchors and position must stay untouched as well.
INSTANTIATE_TEST_SUITE_P(
    Items, BannerLayout,
    ::testing::Values(
        LayoutCase{"bannerTop", PromotBannerType::Banner, PromotBannerPosition::Top, 1280, 720, {600, 100},
                   {0.5f, 1}, {0, -50}},
        LayoutCase{"smartBottom", PromotBannerType::SmartBanner, PromotBannerPosition::Botton, 1280, 720,
                   {1000, 90}, {0.5f, 0}, {0, 45}},
        LayoutCase{"portraitPreset", PromotBannerType::Banner, PromotBannerPosition::Top, 720, 1280, {500, 80},
                   {0.5f, 1}, {0, -40}},
        LayoutCase{"noPresetKeepsTheLayout", PromotBannerType::SmartBanner, PromotBannerPosition::Top, 720, 1280,
                   {10, 10}, {0.5f, 0.5f}, {3, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the banner's wish and locks ----------------------------------------------------------------------------------

TEST_F(Items, TheSameOptionsShowTheSameViewAgainAndOthersAreCopiedAndLaidOut) {
  Ready({Game("101")});
  VorbelManagers::ShowBannerAd();
  PromotBanner* first = Banner();
  // Hiding only deactivates the view. The pointer taken above stays valid, and the next call shows
  // the same object.
  VorbelManagers::HideBannerAd();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  VorbelManagers::ShowBannerAd();
  EXPECT_EQ(Banner(), first);
  EXPECT_TRUE(BannerOnScreen());
  const PromotBannerShowOptions bottom(PromotBannerPosition::Botton, PromotBannerType::SmartBanner);
  // New options rearrange the existing view instead of making another one.
  VorbelManagers::ShowBannerAd(&bottom);
  EXPECT_EQ(Banner(), first);
  EXPECT_TRUE(VorbelManagers::CompareShowOptions(VorbelManagers::preBannerShowOptions, bottom));
  // The text is built from the enumerators' names, so renaming one changes it.
  EXPECT_EQ(VorbelManagers::GetOptionsInfo(VorbelManagers::preBannerShowOptions), "Botton,SmartBanner");
  auto* rect = first->detailItem->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.5f, 0));
  // The share of 1 is taken from the template's reference width, 1280. No Step is needed, as the
  // layout is done within the call.
  EXPECT_EQ(rect->sizeDelta(), engine::Vector2(1280, 90));
  EXPECT_TRUE(VorbelManagers::IsInShowingBanner());
}

TEST_F(Items, TheBannerStaysHiddenWhileAnyLockIsHeldAndADestroyedLockIsGone) {
  Ready({Game("101")});
  VorbelManagers::ShowBannerAd();
  auto* a = engine::GameObject::Create("a");
  auto* b = engine::GameObject::Create("b");
  VorbelManagers::LockBanner(a);
  VorbelManagers::LockBanner(b);
  // One of two locks is released. The banner must stay hidden, so locks are tracked by holder and
  // not as a single switch.
  VorbelManagers::UnLockBanner(a);
  EXPECT_FALSE(BannerOnScreen());
  EXPECT_FALSE(VorbelManagers::IsInShowingBanner());
  // Releasing the last lock brings the banner back within the call, because the wish to show it
  // outlived the locks.
  VorbelManagers::UnLockBanner(b);
  EXPECT_TRUE(BannerOnScreen());

  auto* c = engine::GameObject::Create("c");
  VorbelManagers::LockBanner(c);
  EXPECT_FALSE(BannerOnScreen());
  // The lock is never released by a call. Once its holder is destroyed it stops counting, so a
  // closed panel can't keep the banner hidden for good.
  engine::Destroy(c);
  Step();
  EXPECT_FALSE(manager->CheckIsLockBanner());
  EXPECT_TRUE(VorbelManagers::IsInShowingBanner());
}

TEST_F(Items, ALoadThatHidesLeavesTheViewMadeButUnwantedAndPromotionOffHidesIt) {
  Ready({Game("101")});
  // With true the view is made ready but left inactive, and no wish to show it is recorded.
  VorbelManagers::LoadBanner(PromotBannerShowOptions(), true);
  ASSERT_NE(Banner(), nullptr);
  EXPECT_FALSE(Banner()->gameObject()->activeSelf());
  EXPECT_FALSE(VorbelManagers::isBannerWantShowNow);

  VorbelManagers::enablePromot(false);
  // The wish is recorded even though promotion is off. isBannerWantShowNow tells what was asked
  // for, IsInShowingBanner what is really on screen, and the two differ here.
  VorbelManagers::ShowBannerAd();
  EXPECT_FALSE(Banner()->gameObject()->activeSelf());
  EXPECT_TRUE(VorbelManagers::isBannerWantShowNow);
  EXPECT_FALSE(VorbelManagers::IsInShowingBanner());
}

TEST_F(Items, InitialisingAgainDestroysTheViewsAndForgetsTheLocksAndOptions) {
  Ready({Game("101")});
  const PromotBannerShowOptions bottom(PromotBannerPosition::Botton, PromotBannerType::SmartBanner);
  // Options unlike the defaults, so the comparison at the end can tell a reset from values that
  // never changed.
  VorbelManagers::ShowBannerAd(&bottom);
  VorbelManagers::ShowInterstitialAds();
  // This holder stays alive, so the lock can disappear only because Init clears it.
  VorbelManagers::LockBanner(engine::GameObject::Create("panel"));
  // All the checks follow without a Step, so the references must be empty as soon as Init returns.
  manager->Init(false);
  EXPECT_FALSE(manager->currentPromotBannerItem);
  EXPECT_FALSE(manager->currentPromotInterstital);
  EXPECT_FALSE(manager->CheckIsLockBanner());
  // The wish and the options are static and do not belong to one manager object, so Init has to
  // reset them explicitly.
  EXPECT_FALSE(VorbelManagers::isBannerWantShowNow);
  EXPECT_TRUE(VorbelManagers::CompareShowOptions(
      VorbelManagers::preBannerShowOptions, {PromotBannerPosition::Top, PromotBannerType::Banner}));
}

}  // namespace
