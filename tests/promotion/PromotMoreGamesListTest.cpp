// The start-up more-games list: readiness (listed games, then their resources, remembered for the run), the wait
// counted from InitWithCheckTimeout, showing on the frame after a request, and exactly one outcome a request.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/testing/RuntimeFixture.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/library/VorbelManagers.h"

namespace {

using Vorbel::VorbelManagers;
using Outcome = std::vector<std::string>;
using Config = PromotMoreGamesList::ResourceReadyConfig;
const std::vector<Vorbel::PromotResourceType> kIcon{Vorbel::PromotResourceType::Icon};

class MoreGamesList : public engine::testing::RuntimeFixture {
 protected:
  void Ask(PromotMoreGamesList* list, bool rightNow = false, const std::string& tag = "") {
    auto ok = [this, tag] { outcome.push_back(tag + "success"); };
    auto fail = [this, tag] { outcome.push_back(tag + "fail"); };
    rightNow ? list->ShowAndCheckRightNow(ok, fail) : list->ShowAndCheckAfterTimeout(ok, fail);
  }
  // Promotion switched on with `listed` promoted games, on a manager that has started.
  void PromotionOn(int listed) {
    VorbelManagers* manager = VorbelManagers::Instance();
    ASSERT_NE(manager, nullptr);
    Step();
    VorbelManagers::enablePromot(true);
    List(listed);
  }
  // `listed` promoted games, each with an icon; the first `loaded` of them have it downloaded.
  void List(int listed, int loaded = 0) {
    VorbelManagers* manager = VorbelManagers::UnSafeInstance();
    manager->promotGames.clear();
    for (int i = 0; i < listed; ++i) {
      auto game = std::make_shared<Vorbel::PromotResponseBodyGameInfoAndResource>();
      auto icon = std::make_shared<Vorbel::PromotResponseBodyResourceInfo>();
      icon->resource_id = "10" + std::to_string(i);
      game->resources.push_back(icon);
      manager->promotGames.push_back(game);
      if (i < loaded) manager->GetResourceLoader(true, icon)->state = Vorbel::PromotResourceInfoLoaderState::Success;
    }
  }
  // The authored window without its resource requirements (the resource cases set their own).
  PromotMoreGamesList* Window() {
    PromotMoreGamesList* list = PromotMoreGamesList::Instance();
    EXPECT_NE(list, nullptr);
    if (list) list->requireResourceReady = false;
    return list;
  }
  Outcome outcome;
};

// One request on a timeline: the wait armed at 0 s (or not at all), games listed from `listedAt`, the request at
// `askAt`; what the caller has heard by the given times and whether the list is on screen at the end.
struct TimelineCase {
  const char* name;
  float timeout;   // below 0: no InitWithCheckTimeout (a window made by Instance alone)
  float listedAt;  // below 0: no game is ever listed
  float askAt;
  bool rightNow;
  Outcome rightAfterAsk;
  float checkAt;
  Outcome byCheck;
  bool showing;
  friend void PrintTo(const TimelineCase& c, std::ostream* out) { *out << c.name; }
};

class ListTimeline : public MoreGamesList, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(ListTimeline, OneOutcomeAtTheRightTime) {
  const TimelineCase& c = GetParam();
  PromotionOn(0);
  PromotMoreGamesList* list = Window();
  ASSERT_NE(list, nullptr);
  engine::Ref<PromotMoreGamesList> window(list);
  if (c.timeout >= 0) list->InitWithCheckTimeout(c.timeout);
  float now = 0;
  auto until = [&](float t) {
    while (now + 1e-4f < t) {
      if (c.listedAt >= 0 && now >= c.listedAt && VorbelManagers::UnSafeInstance()->promotGames.empty()) List(2);
      Step();
      now += FrameTime();
    }
  };
  until(c.askAt);
  Ask(list, c.rightNow);
  EXPECT_EQ(outcome, c.rightAfterAsk);
  EXPECT_FALSE(list->InShowingPromotMoregameList()) << "never shown within the request";
  until(c.checkAt);
  EXPECT_EQ(outcome, c.byCheck);
  EXPECT_EQ(window && window->InShowingPromotMoregameList(), c.showing);
}

INSTANTIATE_TEST_SUITE_P(
    MoreGamesList, ListTimeline,
    ::testing::Values(
        TimelineCase{"readyWhenAskedShowsNextFrameAndWaitsForTheClose", 10, 0, 2.5f, false, {}, 2.6f, {}, true},
        TimelineCase{"rightNowNotReadyFailsWithinTheCall", 10, -1, 2.5f, true, {"fail"}, 3, {"fail"}, false},
        TimelineCase{"notReadyFailsAtTheTimeOutCountedFromTheWaitsStart", 3, -1, 2, false, {}, 3.1f, {"fail"},
                     false},
        TimelineCase{"notReadyStillWaitingJustBeforeTheTimeOut", 3, -1, 2, false, {}, 2.9f, {}, false},
        TimelineCase{"gamesListedDuringTheWaitShowTheList", 10, 4, 2.5f, false, {}, 4.2f, {}, true},
        TimelineCase{"gamesListedAfterTheTimeOutAreTooLate", 3, 4, 2.5f, false, {}, 4.2f, {"fail"}, false},
        TimelineCase{"instanceAloneHasAZeroTimeOutAndFailsOnTheNextFrame", -1, -1, 0, false, {}, 0.02f, {"fail"},
                     false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoreGamesList, ClosingAfterAShowSucceedsOnceThenHidesOnRealTimeAndIsDestroyed) {
  PromotionOn(2);
  PromotMoreGamesList* list = Window();
  list->InitWithCheckTimeout();
  Advance(2.1f);
  Ask(list);
  Step();
  ASSERT_TRUE(list->InShowingPromotMoregameList());
  EXPECT_TRUE(Log().Contains("Promot list: shown"));
  engine::Time::SetTimeScale(0);  // the window's own freeze: the hide still comes on real time
  list->CloseGameList();
  EXPECT_EQ(outcome, (Outcome{"success"}));
  EXPECT_TRUE(Log().Contains("Promot list: closed Success"));
  const engine::Ref<PromotMoreGamesList> before(list);
  Advance(0.4f);
  ASSERT_TRUE(before);
  Advance(0.2f);
  EXPECT_FALSE(before);
  engine::Time::SetTimeScale(1);
  // The next request builds a fresh window, ready at once: the run remembers the list was ready, so the icons
  // the fresh window asks for (none downloaded) are not looked at.
  PromotMoreGamesList* fresh = Window();
  ASSERT_NE(fresh, nullptr);
  fresh->requireResourceReady = true;
  fresh->landscapeResourceReadyConfig = fresh->portraitResourceReadyConfig = {Config{2, kIcon}};
  ASSERT_FALSE(fresh->CheckGameResouceReadyCondition());
  EXPECT_TRUE(fresh->CheckGameListReadyToShow());
  EXPECT_EQ(outcome, (Outcome{"success"}));
}

// A request in the half second between a successful close and the window's end keeps the window and is answered.
TEST_F(MoreGamesList, ARequestWhileTheClosedWindowWaitsToGoKeepsItAndHearsItsOutcome) {
  PromotionOn(2);
  PromotMoreGamesList* list = Window();
  const engine::Ref<PromotMoreGamesList> kept(list);
  list->InitWithCheckTimeout();
  Ask(list, true, "first ");
  Step();
  list->CloseGameList();
  Advance(0.2f);
  Ask(list, true, "second ");
  Advance(1);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(list->InShowingPromotMoregameList());
  list->CloseGameList();
  Advance(1);
  EXPECT_EQ(outcome, (Outcome{"first success", "second success"}));
  EXPECT_FALSE(kept);
}

TEST_F(MoreGamesList, WithDestroyToCloseOffTheWindowIsHiddenAfterTheDelayOnceThenAtOnce) {
  PromotionOn(2);
  PromotMoreGamesList* list = Window();
  list->destroyToClose = false;
  list->InitWithCheckTimeout();
  for (int round = 0; round < 2; ++round) {
    Ask(list, true);
    Step();
    ASSERT_TRUE(list->InShowingPromotMoregameList()) << round;
    list->CloseGameList();
    EXPECT_EQ(list->gameObject()->activeSelf(), round == 0) << "round " << round;
    Advance(0.6f);
    EXPECT_FALSE(list->gameObject()->activeSelf());
  }
  EXPECT_EQ(outcome, (Outcome{"success", "success"}));
}

TEST_F(MoreGamesList, AnEarlierRequestStillWaitingFailsFirstSoEveryCallerHearsOnce) {
  PromotionOn(0);
  PromotMoreGamesList* list = Window();
  list->InitWithCheckTimeout(5);
  Ask(list, false, "first ");
  Ask(list, false, "second ");
  EXPECT_EQ(outcome, (Outcome{"first fail"}));
  List(2);
  Step();
  list->CloseGameList();
  Advance(1);
  EXPECT_EQ(outcome, (Outcome{"first fail", "second success"}));
}

TEST_F(MoreGamesList, ACallbackThatThrowsIsLoggedAndTheWindowStillCloses) {
  PromotionOn(0);
  PromotMoreGamesList* list = Window();
  list->InitWithCheckTimeout(1);
  list->ShowAndCheckRightNow(nullptr, [] { throw std::runtime_error("boom"); });
  EXPECT_TRUE(Log().Contains(" Close Game List Fail  Callback Exception : boom", engine::LogLevel::Error));
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_TRUE(list->waitForOtherAction);
}

TEST_F(MoreGamesList, OtherReadersWaitOutTheSharedTwoSecondsWhichEveryReadShortens) {
  PromotionOn(2);
  PromotMoreGamesList* list = Window();
  list->InitWithCheckTimeout(0);  // window off: only the readers count the minimum down
  ASSERT_FALSE(list->gameObject()->activeSelf());
  list->readyToShow(false);
  // Three readers a frame run the 2 s out in a third of the time.
  int frames = 0;
  bool ready = false;
  while (!ready && frames < 200) {
    Step();
    ++frames;
    for (int reader = 0; reader < 3 && !ready; ++reader) ready = list->readyToShow();
  }
  EXPECT_TRUE(ready);
  EXPECT_NEAR(frames, 40, 2);
}

TEST_F(MoreGamesList, ReadinessIsForgottenWhenNoGameIsListedAnyMore) {
  PromotionOn(2);
  PromotMoreGamesList* list = Window();
  EXPECT_TRUE(list->CheckGameListReadyToShow());
  EXPECT_TRUE(PromotMoreGamesList::cachePreReadyToShow);
  List(0);
  EXPECT_FALSE(list->CheckGameListReadyToShow());
  EXPECT_FALSE(PromotMoreGamesList::cachePreReadyToShow);
}

// The resource condition: entries below one game or without kinds are skipped; a count past the list asks for all.
struct ResourceCase {
  const char* name;
  std::vector<PromotMoreGamesList::ResourceReadyConfig> configs;
  int loaded;  // of the two listed games' icons
  bool ready;
  friend void PrintTo(const ResourceCase& c, std::ostream* out) { *out << c.name; }
};

class ListResources : public MoreGamesList, public ::testing::WithParamInterface<ResourceCase> {};

TEST_P(ListResources, ReadyOnlyWhenTheCountedGamesHaveTheirKinds) {
  PromotionOn(0);
  List(2, GetParam().loaded);
  PromotMoreGamesList* list = Window();
  list->requireResourceReady = true;
  list->landscapeResourceReadyConfig = GetParam().configs;
  EXPECT_EQ(list->CheckGameResouceReadyCondition(), GetParam().ready);
}


INSTANTIATE_TEST_SUITE_P(
    MoreGamesList, ListResources,
    ::testing::Values(ResourceCase{"noEntries", {}, 0, true},
                      ResourceCase{"zeroGamesSkipped", {Config{0, kIcon}}, 0, true},
                      ResourceCase{"noKindsSkipped", {Config{3, {}}}, 0, true},
                      ResourceCase{"firstGameLoaded", {Config{1, kIcon}}, 1, true},
                      ResourceCase{"secondGameMissing", {Config{2, kIcon}}, 1, false},
                      ResourceCase{"countPastTheListAsksForAllListed", {Config{0, kIcon}, Config{9, kIcon}}, 2, true},
                      ResourceCase{"countPastTheListOneMissing", {Config{9, kIcon}}, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The requirements follow the promotion views' orientation: a window as high as wide is portrait.
TEST_F(MoreGamesList, TheRequirementsOfTheScreensOrientationCount) {
  PromotionOn(0);
  List(2, 0);
  PromotMoreGamesList* list = Window();
  list->requireResourceReady = true;
  list->landscapeResourceReadyConfig = {Config{1, kIcon}};
  list->portraitResourceReadyConfig = {};
  for (const auto& [width, height, ready] : {std::tuple{1280, 720, false}, std::tuple{720, 720, true},
                                             std::tuple{720, 1280, true}}) {
    engine::Screen::SetResolution(width, height, false);
    EXPECT_EQ(list->CheckGameResouceReadyCondition(), ready) << width << " x " << height;
  }
}

TEST_F(MoreGamesList, WithoutAServerARequestFailsAtOnceInsteadOfWaitingOutTheTimeOut) {
  PromotMoreGamesList* list = Window();
  list->InitWithCheckTimeout();
  Step();
  Ask(list);
  EXPECT_EQ(outcome, (Outcome{"fail"}));
  EXPECT_FALSE(list->gameObject()->activeSelf());
}

TEST_F(MoreGamesList, WithoutTheTemplateThereIsNoWindowAndOneError) {
  engine::testing::TempDir empty;
  UseAssets(empty.path());
  EXPECT_EQ(PromotMoreGamesList::Instance(), nullptr);
  EXPECT_EQ(PromotMoreGamesList::Instance(), nullptr);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(Log().Contains("no template \"PromotMoreGamesList\"", engine::LogLevel::Error));
}

}  // namespace
