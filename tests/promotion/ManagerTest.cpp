// The promotion manager against the test server: start-up order, flag failures and retries, the promoted lists and
// readiness, the download queue, expired addresses, damaged and unsafe cache files, installed games and their
// replacements, un-promoted pages and the views' requests.
#include "tests/promotion/PromotionFixture.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Digest.h"
#include "engine/device/Files.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "promotion/library/PromotCache.h"

namespace promotion_test {
namespace {

namespace fs = std::filesystem;
using namespace Vorbel;
using Server = worksite::testing::PromotionTestServer;

// Helpers shared by the manager tests: waiting for a quiet state, reading the cache folder and the
// catalogue, and changing which packages the device reports as installed.
class Manager : public PromotionFixture {
 protected:
  // Waits until the first un-promoted page was answered and no download runs or waits (failed ones may).
  bool Settled(VorbelManagers* m) {
    return StepUntil([&] {
      return LogHas("GetUnPromotListSuccess:") && m->inRequestingInfoLoaderList.empty() &&
             std::all_of(m->waitingInfoLoaderList.begin(), m->waitingInfoLoaderList.end(),
                         [](const PromotLoaderPtr& l) { return l->state == PromotResourceInfoLoaderState::Failed; });
    });
  }
  // Sorted because a directory is listed in no fixed order. A cache folder that does not exist
  // gives an empty list.
  std::vector<std::string> CachedFiles() {
    std::vector<std::string> names;
    if (fs::is_directory(CacheFolder()))
      for (const auto& f : fs::directory_iterator(CacheFolder())) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The catalogue's bytes of a resource file.
  std::vector<std::uint8_t> CatalogueFile(const std::string& name) {
    return *engine::Files::ReadAllBytes(CatalogueDir() / name);
  }
  // Marks packages installed on this "device".
  void Installed(const std::vector<std::string>& packages) {
    nlohmann::json app = {{"installedApps", packages}};
    fs::create_directories(DataDir() / "settings");
    std::ofstream(DataDir() / "settings" / "app.json") << app.dump();
    runtime().GetDevice().LoadSettings(DataDir() / "settings");
  }
  // Looks only among the promoted games and gives null for an id that is not there.
  PromotGamePtr Game(VorbelManagers* m, const std::string& id) {
    for (const auto& g : m->promotGames)
      if (g->game_id == id) return g;
    return nullptr;
  }
};

TEST_F(Manager, StartsWithTheFlagThenListsAndFetchesEachKindsResources) {
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  const int flag = LogIndex("RequestPromotFlagFromServer:");
  const int flagOk = LogIndex("RequestPromotFlagSuccess:{0000,ok}");
  const int list = LogIndex("RequestPromotListSuccess:{0000,ok}, game count:3");
  const int page = LogIndex("GetUnPromotListSuccess:{0000,ok}, current page :1, game Count :10");
  // Only the first index is compared with zero: each later one must be greater than the one
  // before, so a missing line fails the chain as well.
  EXPECT_TRUE(flag >= 0 && flag < flagOk && flagOk < list && list < page) << flag << " " << flagOk << " " << list;
  std::vector<std::string> paths;
  for (const auto& r : server.Requests())
    if (r.method == "POST") paths.push_back(r.path);
  // Four posts make a full start: the flag, the promoted list, the start report and the first
  // un-promoted page. The report is only counted, not placed, so it may come before or after the
  // list request.
  ASSERT_EQ(paths.size(), 4u);
  EXPECT_EQ(paths[0], "/game/promote/enable");
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "/statistic/game/start"), 1);
  EXPECT_EQ(paths[3], "/game/promote/inactive/list");
  // Checked for every request the server saw, not just the posts.
  for (const auto& r : server.Requests()) EXPECT_TRUE(r.signOk) << r.path;
  // File names are the kind, an underscore and the resource id. All three games need their icon
  // (kind 0), but only 102 needs kinds 1, 3 and 4, being the only interstitial candidate.
  EXPECT_EQ(CachedFiles(), (std::vector<std::string>{"0_1010.png", "0_1020.png", "0_1030.png", "1_1021.png",
                                                     "3_1023.png", "4_1024.mp4"}));
  EXPECT_EQ(*engine::Files::ReadAllBytes(CacheFolder() / "4_1024.mp4"), CatalogueFile("test_pattern.mp4"));
  EXPECT_EQ(*engine::Files::ReadAllBytes(CacheFolder() / "0_1020.png"), CatalogueFile("1020.png"));
  // Only 102 is marked for interstitials: it is every interstitial kind's only candidate.
  ASSERT_EQ(m->promotInterstitialGames.size(), 1u);
  EXPECT_EQ(m->promotInterstitialGames[0]->game_id, "102");
  EXPECT_EQ(m->promotInterstitialGames[0]->name, "Tow & Go");
  EXPECT_TRUE(VorbelManagers::IsPromotBannerReady());
  EXPECT_TRUE(VorbelManagers::IsPromotInterstitialReady());
  EXPECT_TRUE(VorbelManagers::IsPromotFullScreenInterstitialReady());
  EXPECT_TRUE(VorbelManagers::IsPromotVideoReady());
  EXPECT_TRUE(VorbelManagers::hasLoadPromotGameList());
  EXPECT_EQ(m->unPromotGames.size(), 10u);
  EXPECT_EQ(m->unPromotGamesPageElementCount, 10);
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);

  // The next run reads everything from the cache.
  const size_t served = server.FilesServed().size();
  // From here on m belongs to the ended run and must not be used. The log is cleared so that
  // Settled waits for the new run's page, and the connection is set up again before the new
  // manager is made.
  Restart();
  Log().Clear();
  Connect();
  VorbelManagers* again = MakeManager();
  ASSERT_TRUE(Settled(again));
  EXPECT_TRUE(StepUntil([&] { return VorbelManagers::IsPromotVideoReady(); }, 600));
  EXPECT_EQ(server.FilesServed().size(), served);
  EXPECT_FALSE(LogHas("Error Data File MD5"));
}

// A way for the flag request to fail, with the number of requests expected in all: 2 means one
// retry, 1 means none.
struct FlagCase {
  const char* name;
  Server::Fault fault;
  size_t requests;  // flag requests sent
  friend void PrintTo(const FlagCase& c, std::ostream* out) { *out << c.name; }
};

class FlagFailure : public Manager, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagFailure, IsRetriedOnceUnlessTheServerSays2001) {
  // Must be set before the manager is made, since it asks for the flag as it starts.
  server.SetFault("/game/promote/enable", GetParam().fault);
  MakeManager();
  // Waits for as many failures as requests are expected, so the steps that follow start after the
  // last permitted attempt.
  ASSERT_TRUE(StepUntil([&] { return LogCount("RequestPromotFlagFail:") == (GetParam().requests == 2 ? 2 : 1); }));
  // Gives a further, unwanted retry time to show up before the requests are counted.
  Step(60);
  EXPECT_EQ(server.RequestsTo("/game/promote/enable").size(), GetParam().requests);
  EXPECT_FALSE(VorbelManagers::enablePromot());
  EXPECT_FALSE(VorbelManagers::IsPromotBannerReady());
  // The promoted list may be asked for only after the flag was granted.
  EXPECT_TRUE(server.RequestsTo("/game/promote/active/list").empty());
}

// Only the 2001 answer is final. An HTTP error or an unreadable body is worth one more try.
INSTANTIATE_TEST_SUITE_P(Manager, FlagFailure,
                         ::testing::Values(FlagCase{"http500", Server::Fault::Http500, 2},
                                           FlagCase{"notJson", Server::Fault::NotJson, 2},
                                           FlagCase{"code2001", Server::Fault::Code2001, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Manager, AServerThatIsDownLeavesPromotionOffAfterOneRetry) {
  Vorbel::ServerSettings s = ServerConnector::Settings();
  s.port = "1";  // nothing listens there
  ServerConnector::Configure(s);
  MakeManager();
  // The first attempt and its one retry each log a failure, so two failures go with a single
  // "Retry" line.
  ASSERT_TRUE(StepUntil([&] { return LogCount("RequestPromotFlagFail:www.Error:") == 2; }));
  Step(30);
  EXPECT_EQ(LogCount("Retry RequestPromotFlagFromServer"), 1);
  EXPECT_FALSE(VorbelManagers::enablePromot());
}

TEST_F(Manager, FlagOffListsNothingButStillReportsTheStart) {
  server.SetFlag(false);
  MakeManager();
  // A flag that is off ends the list step as a failure without sending a request, and unlike a
  // network failure it is not retried.
  ASSERT_TRUE(StepUntil([&] { return LogHas("RequestPromotListFail:Has Disable Promot"); }));
  // The start report does not depend on the flag, so it must arrive even though nothing is listed.
  ASSERT_TRUE(StepUntil([&] { return !server.RequestsTo("/statistic/game/start").empty(); }));
  EXPECT_TRUE(server.RequestsTo("/game/promote/active/list").empty());
  EXPECT_FALSE(VorbelManagers::hasLoadPromotGameList());
  EXPECT_EQ(LogCount("Retry RequestPromotListFromServer"), 0);
}

TEST_F(Manager, TheDownloadQueueRunsFiveAtATimeAndLimitZeroRunsAll) {
  // Each limit gets a runtime of its own, with the restart at the end of the loop. The second
  // round must not inherit the first one's loaders or queue.
  for (int limit : {5, 0}) {
    VorbelManagers* m = MakeManager([&](VorbelManagers& v) { v.maxResourceLoading = limit; });
    ASSERT_TRUE(Settled(m));
    // Forgets the loaders of the start, so that the queue counts below concern only the six icons
    // asked for here.
    m->items.clear();
    std::vector<PromotLoaderPtr> loaders;
    for (const std::string id : {"201", "202", "203", "204", "205", "206"}) {
      auto it = std::find_if(m->unPromotGames.begin(), m->unPromotGames.end(),
                             [&](const PromotGamePtr& g) { return g->game_id == id; });
      ASSERT_NE(it, m->unPromotGames.end());
      // With true a missing loader is made and started. With false, as used elsewhere, a resource
      // nobody asked for gives null.
      loaders.push_back(m->GetResourceLoader(true, (*it)->GetResource(PromotResourceType::Icon, true)));
    }
    // Six icons are asked for in a row. Limit 5 lets five run and keeps one waiting; limit 0 means
    // no limit, so six run and none wait.
    const size_t running = limit > 0 ? 5 : 6;
    EXPECT_EQ(m->inRequestingInfoLoaderList.size(), running);
    EXPECT_EQ(m->waitingInfoLoaderList.size(), 6 - running);
    if (limit > 0) {
      EXPECT_EQ(loaders[5]->state, PromotResourceInfoLoaderState::DelayInRequesting);
    }
    // Asking again for a running or waiting loader changes nothing.
    EXPECT_EQ(m->GetResourceLoader(true, loaders[5]->resourceInfo), loaders[5]);
    EXPECT_EQ(m->inRequestingInfoLoaderList.size(), running);
    // The sixth finishes too, which shows that a waiting loader moves up when a running one ends.
    ASSERT_TRUE(StepUntil([&] {
      return std::all_of(loaders.begin(), loaders.end(),
                         [](const PromotLoaderPtr& l) { return l->state == PromotResourceInfoLoaderState::Success; });
    }));
    Restart();
    Log().Clear();
    Connect();
  }
}

TEST_F(Manager, AChangedSumResetsTheLoaderAndFetchesAgain) {
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  PromotResourcePtr icon = Game(m, "101")->GetResource(PromotResourceType::Icon, true);
  PromotLoaderPtr loader = m->GetResourceLoader(false, icon);
  ASSERT_EQ(loader->state, PromotResourceInfoLoaderState::Success);
  // A copy with the same resource id but another sum, as a later server answer would bring it. The
  // original stays untouched.
  auto changed = std::make_shared<PromotResponseBodyResourceInfo>(*icon);
  // As long as a real MD5 in hex, but not the sum of this file, so the new download must end as
  // Failed.
  changed->md5 = std::string(32, 'a');
  // The loader is reset in place instead of being replaced, so whoever holds the pointer sees the
  // new state. Even a call with false notices the changed sum.
  EXPECT_EQ(m->GetResourceLoader(false, changed), loader);
  EXPECT_EQ(loader->resourceInfo, changed);
  EXPECT_NE(loader->state, PromotResourceInfoLoaderState::Success);
  ASSERT_TRUE(StepUntil([&] { return loader->state == PromotResourceInfoLoaderState::Failed; }));
  EXPECT_TRUE(LogHas("Error Data File MD5(1010,Icon,"));
}

TEST_F(Manager, AFailedLoaderAtTheHeadIsPassedOverAndOnlyFailedOnesWait) {
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  // Describes a catalogue file by hand with its true sum and its address on the test server, so
  // nothing but the loader's state decides what happens to it.
  auto resource = [&](const std::string& id) {
    auto r = std::make_shared<PromotResponseBodyResourceInfo>();
    r->resource_id = id;
    r->name = id + ".png";
    r->md5 = engine::Digest::Md5Hex(CatalogueFile(id + ".png"));
    r->url = "http://127.0.0.1:" + std::to_string(server.port()) + "/files/" + id;
    return r;
  };
  auto failed = std::make_shared<PromotResourceInfoLoader>(resource("2040"));
  failed->state = PromotResourceInfoLoaderState::Failed;
  auto waiting = std::make_shared<PromotResourceInfoLoader>(resource("2050"));
  waiting->state = PromotResourceInfoLoaderState::DelayInRequesting;
  // The failed loader stands first on purpose: a queue that looked only at its head would stop
  // there and never reach the one behind it.
  m->waitingInfoLoaderList = {failed, waiting};
  m->StartLoadNextResourceDatas();
  EXPECT_EQ(m->waitingInfoLoaderList, (PromotResourceInfoLoader::List{failed}));
  EXPECT_EQ(m->inRequestingInfoLoaderList, (PromotResourceInfoLoader::List{waiting}));
  // Empties the running list, so the second call has free places and only the failed loader to
  // consider. It must still leave it alone, because failed loaders start again by another way, the
  // delayed retry.
  m->inRequestingInfoLoaderList.clear();
  m->StartLoadNextResourceDatas();
  EXPECT_TRUE(m->inRequestingInfoLoaderList.empty());
  EXPECT_EQ(failed->state, PromotResourceInfoLoaderState::Failed);
}

TEST_F(Manager, ExpiredAddressesRestartTheListAtMostOnceAMinute) {
  // All three icons expire, so several expiries come close together and compete to restart the
  // list.
  for (const std::string id : {"1010", "1020", "1030"}) server.SetFileFault(id, Server::FileFault::Expired);
  VorbelManagers* m = MakeManager();
  // The second request is the restart caused by the first expiry.
  ASSERT_TRUE(StepUntil([&] { return server.RequestsTo("/game/promote/active/list").size() == 2; }));
  ASSERT_TRUE(StepUntil([&] { return m->inRequestingInfoLoaderList.empty() && server.FilesServed().size() >= 9; }));
  // More time in which a further restart would show, before the list requests are counted again.
  Step(120);
  // The first expiry restarted the list; the ones after it within the minute are plain failures.
  EXPECT_EQ(server.RequestsTo("/game/promote/active/list").size(), 2u);
  // The banner needs icons, and those are the files that expired. The video is a file of its own
  // and still gets ready.
  EXPECT_EQ(VorbelManagers::IsPromotBannerReady(), false);
  EXPECT_TRUE(VorbelManagers::IsPromotVideoReady());
}

TEST_F(Manager, ADamagedCachedFileIsFetchedAgainAndReplaced) {
  fs::create_directories(CacheFolder());
  // Uses the name the manager will look for, and has to exist before it starts. The content does
  // not match the server's sum, so the cached copy is turned down.
  std::ofstream(CacheFolder() / "0_1010.png") << "damaged";
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  PromotResourcePtr icon = Game(m, "101")->GetResource(PromotResourceType::Icon, true);
  PromotLoaderPtr loader = m->GetResourceLoader(true, icon);  // a readiness check starts a failed one again
  ASSERT_TRUE(StepUntil([&] { return loader->state == PromotResourceInfoLoaderState::Success; }));
  EXPECT_TRUE(LogHas("Error Data File MD5(1010,Icon,"));
  const auto served = server.FilesServed();
  // Exactly one download: the damaged copy was not accepted, and the good one was not fetched
  // twice.
  EXPECT_EQ(std::count(served.begin(), served.end(), "1010"), 1);
  EXPECT_EQ(*engine::Files::ReadAllBytes(CacheFolder() / "0_1010.png"), CatalogueFile("1010.png"));
}

TEST_F(Manager, AnUnsafeResourceIdFailsItsLoaderAndTouchesNoFile) {
  // The id becomes part of the cache file name, so this one would bring folder steps into the
  // path.
  server.SetResourceMember("1010", "resource_id", "../../escape");
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  EXPECT_TRUE(LogHas("Promot cache: unsafe file name 0_../../escape.png"));
  EXPECT_FALSE(fs::exists(DataDir() / "escape.png"));
  EXPECT_FALSE(fs::exists(DataDir() / "cache" / "escape.png"));
  // The id must not appear among the served files either: the loader fails on the name without
  // fetching anything.
  const auto served = server.FilesServed();
  EXPECT_EQ(std::find(served.begin(), served.end(), "../../escape"), served.end());
}

TEST_F(Manager, InstalledPromotedGamesAreReplacedFromTheFirstPage) {
  // Of the three promoted games 101 and 102 are installed, which leaves 103 and two free places.
  // On the first page 201 to 203 are installed too, so the first usable replacements are 204 and
  // 205.
  Installed({"city.worksite.promo101", "city.worksite.promo102", "city.worksite.promo201", "city.worksite.promo202",
             "city.worksite.promo203"});
  VorbelManagers* m = MakeManager();
  Step();  // started: a request made before would be dropped by the start
  std::vector<std::string> answered;
  engine::GameObject* view = engine::GameObject::Create("view");
  // The view is answered once the replacements are in, not with the shortened list, so the first
  // answer already holds three games.
  m->GetPromotGameInfos(view, [&](const PromotGameList* games) {
    for (const auto& g : *games) answered.push_back(g->game_id);
  });
  ASSERT_TRUE(StepUntil([&] { return !answered.empty(); }));
  EXPECT_EQ(answered, (std::vector<std::string>{"103", "204", "205"}));
  EXPECT_TRUE(LogHas("Replace Promot Target :101, Crane Master, "));
  EXPECT_TRUE(LogHas("Replace Promot Success :102, Tow & Go, "));
  const auto lookUp = server.RequestsTo("/game/resource/list");
  // Both replacements are looked up in a single request that names the four kinds of the promoted
  // list. The body is compared as text, so the order of its members matters.
  ASSERT_EQ(lookUp.size(), 1u);
  EXPECT_EQ(lookUp[0].body, R"({"game_ids":[{"game_id":"204","resource_type":["0","1","3","4"]},)"
                            R"({"game_id":"205","resource_type":["0","1","3","4"]}]})");
  // The page of ten loses the three installed games and the two that moved up: 10 - 3 - 2 = 5.
  std::vector<std::string> rest;
  for (const auto& g : m->unPromotGames) rest.push_back(g->game_id);
  EXPECT_EQ(rest, (std::vector<std::string>{"206", "207", "208", "209", "210"}));
  // Both working lists are empty again once each installed game has its replacement.
  EXPECT_TRUE(m->promotGames_Installed.empty());
  EXPECT_TRUE(m->promotGames_Addition.empty());
}

TEST_F(Manager, ASceneChangeCullsGamesInstalledMeanwhileAndAnEmptyListAsksAgain) {
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  // Installed after the lists were filled, so only a later check can notice it.
  Installed({"city.worksite.promo101", "city.worksite.promo102", "city.worksite.promo103"});
  // The manager compares this name with the current scene at each step, so any other text acts as
  // a scene change without one being loaded.
  m->nowLoadScene = "another scene";
  Step();
  EXPECT_TRUE(LogHas("CheckAndRemoveInstallGames : Remove Count :3"));
  EXPECT_TRUE(LogHas("CheckAndRemoveInstallGames : Empty Game List -->  Init :"));
  EXPECT_TRUE(VorbelManagers::enablePromot());  // the partial start keeps the flag
  // Removing all three leaves an empty list, which makes the manager ask for a new one.
  ASSERT_TRUE(StepUntil([&] { return server.RequestsTo("/game/promote/active/list").size() == 2; }));

  // With culling off, a scene change still updates the remembered name but removes nothing, so the
  // count of "Remove Count" lines stays at 1.
  m->SetCullInstallFlag(false);
  m->nowLoadScene = "a third scene";
  Step();
  EXPECT_EQ(LogCount("CheckAndRemoveInstallGames : Remove Count"), 1);
  EXPECT_EQ(m->nowLoadScene, VorbelManagers::GetCurrentSceneName());
}

TEST_F(Manager, ViewsGetPagesInTurnAndTheEndMarkAfterTheLastGame) {
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  engine::GameObject* view = engine::GameObject::Create("list");
  std::vector<std::string> got;
  int endMarks = 0;
  // A null list is the end mark and not a failure, so it is counted apart from the games.
  auto collect = [&](const PromotGameList* games) {
    if (!games) {
      ++endMarks;
      return;
    }
    for (const auto& g : *games) got.push_back(g->game_id);
  };
  // The last argument is how many games the view already has: 0 asks for the start of the list, 10
  // for what follows the first page.
  auto first = m->GetUnPromotGameInfos(view, collect, 0);
  EXPECT_TRUE(first->isDone());  // page 1 is there already
  EXPECT_EQ(got.size(), 10u);
  auto second = m->GetUnPromotGameInfos(view, collect, 10);
  EXPECT_TRUE(second->InRequesting());
  // The second request brings 211 and 212, making 10 + 2 = 12 games. The end is known only after
  // page 3 comes back with nothing, hence three page requests in all.
  ASSERT_TRUE(StepUntil([&] { return endMarks == 1; }));
  EXPECT_EQ(got.size(), 12u);
  EXPECT_EQ(got.back(), "212");
  EXPECT_TRUE(m->HasReachUnPromotListEnd());
  EXPECT_TRUE(LogHas("RequestUnPromotListSuccess Reach End page :3"));
  EXPECT_EQ(server.RequestsTo("/game/promote/inactive/list").size(), 3u);
  // Past the end: an empty list, then the end mark, with no request.
  got.clear();
  m->GetUnPromotGameInfos(view, collect, 12);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(endMarks, 2);
  EXPECT_EQ(server.RequestsTo("/game/promote/inactive/list").size(), 3u);
}

TEST_F(Manager, RequestsOfDestroyedViewsAndThoseWaitingAtARestartAreDroppedUnanswered) {
  // The list answer is held back, so the views' requests stay in the queue while the test works on
  // them.
  server.SetFault("/game/promote/active/list", Server::Fault::Stall);
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(StepUntil([&] { return !server.RequestsTo("/game/promote/active/list").empty(); }));
  int calls = 0;
  engine::GameObject* gone = engine::GameObject::Create("gone");
  m->GetPromotGameInfos(gone, [&](const PromotGameList*) { ++calls; });
  m->GetPromotGameInfos(engine::GameObject::Create("kept"), [&](const PromotGameList*) { ++calls; });
  // The step after this lets the destruction take effect before the queue is visited.
  engine::Destroy(gone);
  Step();
  m->InvokePromotGameInfosCallback();
  EXPECT_EQ(m->cacheGetPromotGameInfosCallbacks.size(), 2u);  // nothing listed yet: no visit
  // One bare game is enough to make the list count as filled. The visit then calls the living view
  // and removes both entries, so calls is 1 and not 2.
  m->promotGames.push_back(std::make_shared<PromotResponseBodyGameInfoAndResource>());
  m->InvokePromotGameInfosCallback();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(m->cacheGetPromotGameInfosCallbacks.empty());

  // An empty list makes the next request wait again instead of being answered on the spot.
  m->promotGames.clear();
  m->GetPromotGameInfos(engine::GameObject::Create("waiting"), [&](const PromotGameList*) { ++calls; });
  server.SetFault("/game/promote/active/list", Server::Fault::None);
  // A full start throws away the waiting request without calling it. The count is checked once
  // more after the new list has arrived, when a forgotten entry would have been answered.
  m->Init(true);
  EXPECT_TRUE(m->cacheGetPromotGameInfosCallbacks.empty());
  ASSERT_TRUE(Settled(m));
  EXPECT_EQ(calls, 1);
}

TEST_F(Manager, ReadinessStartsTheFirstFiveCandidatesAndChoosesAmongTheReady) {
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  // Seven banner candidates none of whose icons is loaded yet.
  m->promotGames.assign(m->unPromotGames.begin(), m->unPromotGames.begin() + 7);
  m->promotBannerResourceReadyGames.clear();
  // The answer is false, but the question itself starts the loaders of the first five candidates.
  EXPECT_FALSE(VorbelManagers::IsPromotBannerReady());
  // Asks with false so that the lookup does not make the loader it is meant to test for.
  auto loaderOf = [&](int i) {
    return m->GetResourceLoader(false, m->promotGames[i]->GetResource(PromotResourceType::Icon, true));
  };
  for (int i = 0; i < 5; ++i) EXPECT_NE(loaderOf(i), nullptr) << i;
  // Candidates six and seven have no loader at all; they are not merely waiting in the queue.
  EXPECT_EQ(loaderOf(5), nullptr);
  EXPECT_EQ(loaderOf(6), nullptr);
  ASSERT_TRUE(StepUntil([&] { return m->inRequestingInfoLoaderList.empty(); }));
  EXPECT_TRUE(VorbelManagers::IsPromotBannerReady());
  EXPECT_EQ(m->promotBannerResourceReadyGames.size(), 5u);
  // With two ready games the one shown is avoided; with one it is the answer all the same.
  PromotGameList two(m->promotGames.begin(), m->promotGames.begin() + 2);
  // The pick is random, so one draw proves little. An even choice between the two would pass
  // twenty draws by luck about once in a million (1 in 2^20).
  for (int i = 0; i < 20; ++i) EXPECT_EQ(VorbelManagers::GetRandomGamsInfo(two, two[0]), two[1]);
  EXPECT_EQ(VorbelManagers::GetRandomGamsInfo({two[0]}, two[0]), two[0]);
  EXPECT_EQ(VorbelManagers::GetRandomGamsInfo({}, two[0]), nullptr);
}

TEST_F(Manager, FreeFormViewsShareOneGroupPerSortedSetOfKinds) {
  VorbelManagers* m = MakeManager();
  Step();
  // Given out of order on purpose: the call sorts the caller's own vector, and the sorted set is
  // what identifies the group.
  std::vector<PromotResourceType> kinds{PromotResourceType::ShortVideo, PromotResourceType::Icon};
  PromotResourceReadyInfo* group = nullptr;
  m->CheckTargetTypeGroup(group, kinds);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(kinds, (std::vector<PromotResourceType>{PromotResourceType::Icon, PromotResourceType::ShortVideo}));
  EXPECT_EQ(group->resourceTypes, kinds);
  std::vector<PromotResourceType> same{PromotResourceType::Icon, PromotResourceType::ShortVideo};
  PromotResourceReadyInfo* other = nullptr;
  m->CheckTargetTypeGroup(other, same);
  // The same set must lead to the same group object, so views with equal needs share one ready
  // list.
  EXPECT_EQ(other, group);
  EXPECT_EQ(m->unSpeicalItemResourceReadyInfoList.size(), 1u);
  // No kinds at all must answer false, although "every kind is loaded" would hold trivially for an
  // empty set.
  std::vector<PromotResourceType> none;
  EXPECT_FALSE(m->IsPromotResourceReady(other, none));
}

TEST_F(Manager, AListAnswerWithNoGamesStillAsksForTheFirstPage) {
  // The answer is a success without any games. It must not end the chain: the first page is still
  // asked for and the flag stays on, while the list counts as not loaded.
  server.SetFault("/game/promote/active/list", Server::Fault::OnlyCode);
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(StepUntil([&] { return LogHas("GetUnPromotListSuccess:"); }));
  EXPECT_TRUE(m->promotGames.empty());
  EXPECT_FALSE(VorbelManagers::hasLoadPromotGameList());
  EXPECT_TRUE(VorbelManagers::enablePromot());
}

TEST_F(Manager, AFullStartWhileDownloadsRunDropsThemAndAsksForTheFlagAgain) {
  VorbelManagers* m = MakeManager();
  // Stops as soon as a download is under way, so that the restart meets a running one.
  ASSERT_TRUE(StepUntil([&] { return !m->inRequestingInfoLoaderList.empty(); }));
  // Holds its own reference, so the loader can still be examined after the manager has dropped it
  // from its lists.
  const PromotLoaderPtr running = m->inRequestingInfoLoaderList.front();
  m->Init(true);
  EXPECT_TRUE(m->items.empty());
  EXPECT_TRUE(m->inRequestingInfoLoaderList.empty());
  // A full start forgets the flag and asks for it again, unlike the partial start after an emptied
  // list, which keeps it.
  EXPECT_FALSE(VorbelManagers::enablePromot());
  ASSERT_TRUE(StepUntil([&] { return LogCount("RequestPromotListSuccess:") == 2; }));
  EXPECT_EQ(running->state, PromotResourceInfoLoaderState::InRequesting);  // its routine never came back
  EXPECT_EQ(server.RequestsTo("/game/promote/enable").size(), 2u);
  EXPECT_EQ(LogCount("Video Count:"), 2);  // the cache was trimmed at both starts
}

TEST_F(Manager, ARetryDelayWaitsOnGameTime) {
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  PromotResourcePtr icon = m->unPromotGames[0]->GetResource(PromotResourceType::Icon, true);
  // Made by hand and marked as failed, so the retry is tested without first having to break a
  // download.
  PromotLoaderPtr loader = std::make_shared<PromotResourceInfoLoader>(icon);
  loader->state = PromotResourceInfoLoaderState::Failed;
  // At scale 0 game time stands still while frames go on. The delay must not run down, however far
  // the clock is advanced.
  engine::Time::SetTimeScale(0);
  m->StartReLoadFailResourceDatas(loader);
  EXPECT_EQ(loader->state, PromotResourceInfoLoaderState::DelayInRequesting);
  Advance(20);
  EXPECT_EQ(loader->state, PromotResourceInfoLoaderState::DelayInRequesting);
  engine::Time::SetTimeScale(1);
  // Counting begins only now. After 9.5 seconds of game time the loader must still be waiting, and
  // the loop below then lets the rest of the delay pass and the download finish.
  Advance(9.5f);
  EXPECT_EQ(loader->state, PromotResourceInfoLoaderState::DelayInRequesting);
  ASSERT_TRUE(StepUntil([&] { return loader->state == PromotResourceInfoLoaderState::Success; }));
}

TEST_F(Manager, FailedReplacementsGoBackToTheFrontOfTheOtherGames) {
  // One installed game needs one replacement: 201, the first of the page.
  Installed({"city.worksite.promo102"});
  server.SetFault("/game/resource/list", Server::Fault::Http500);
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(StepUntil([&] { return LogHas("RequestAdditionResourceFail:www.Error:"); }));
  ASSERT_FALSE(m->unPromotGames.empty());
  // Since the look-up of its resources failed, 201 returns to the place it was taken from. The
  // page is whole again with ten games, and the promoted list stays at 3 - 1 = 2.
  EXPECT_EQ(m->unPromotGames.front()->game_id, "201");
  EXPECT_EQ(m->unPromotGames.size(), 10u);
  EXPECT_TRUE(m->promotGames_Addition.empty());
  EXPECT_EQ(m->promotGames_Installed.size(), 1u);  // a later page may still take a replacement
  EXPECT_EQ(m->promotGames.size(), 2u);
}

TEST_F(Manager, AnUpperCaseSumFromTheServerFailsItsLoaderAndSavesNothing) {
  // The right sum for the right file, differing only in letter case. Sums are compared as exact
  // text against lower-case hex, so the upper-case form counts as a mismatch.
  const std::string md5 = engine::Digest::Md5Hex(CatalogueFile("1010.png"));
  std::string upper = md5;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values,
  // which a plain char can hold.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  server.SetResourceMember("1010", "md5", upper);
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(Settled(m));
  EXPECT_TRUE(LogHas("FileMD5:" + upper + ", current md5 " + md5));
  // The file is checked before it is saved, so a mismatch leaves nothing behind. The icon of 102
  // is there, which shows that only this loader was affected.
  EXPECT_FALSE(fs::exists(CacheFolder() / "0_1010.png"));
  EXPECT_TRUE(fs::exists(CacheFolder() / "0_1020.png"));
}

}  // namespace
}  // namespace promotion_test
