// The start-up runs of the built game with the promotion client: as shipped (no server), against the test server
// on a copy of the assets (a fresh data folder whose path holds a space, then the same folder again), and with a
// promoted game installed, which a game of the first page replaces. Then the promotion views: the test scene's
// house interstitial and banner with the server's statistics, and the Garage's two promotion buttons, offline
// and online. Runs against the server that must wait for its replies are stepped in the test's own process: the
// server answers in real time, while a headless frame takes a fraction of a millisecond.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "WorksiteSourceDir.h"
#include "app/AppOptions.h"
#include "app/GameApp.h"
#include "engine/core/Digest.h"
#include "engine/core/LogCapture.h"
#include "engine/device/Files.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ui/UiInputForwarder.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/RenderBackends.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "promotion/game/PromotMoreGamesList.h"
#include "promotion/library/PromotBanner.h"
#include "promotion/library/PromotInterstital.h"
#include "promotion/library/VorbelManagers.h"
#include "tests/app/GameRunSupport.h"
#include "tests/promotion/server/PromotionTestServer.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSource(WORKSITE_SOURCE_DIR);
const std::vector<std::string> kCached{"0_1010.png", "0_1020.png", "0_1030.png",
                                       "1_1021.png", "3_1023.png", "4_1024.mp4"};

struct GameRun {
  int exitCode = -1;
  std::vector<engine::LogEntry> log;
};

// A headless run of `scene` for `frames` frames on the data and assets folders, playing tests/app/input/<script>
// when one is named.
worksite::AppOptions RunOf(const fs::path& data, const fs::path& assets, const char* scene, long long frames,
                           const char* script = nullptr) {
  worksite::AppOptions o;
  o.headless = true;
  o.dataDir = data;
  o.assetsDir = assets;
  o.scene = scene;
  o.frames = frames;
  if (script) o.inputFile = kSource / "tests/app/input" / script;
  return o;
}

GameRun Play(const worksite::AppOptions& o);

GameRun Play(const fs::path& data, const fs::path& assets) { return Play(RunOf(data, assets, "Spalsh_QX", 900)); }

GameRun Play(const worksite::AppOptions& o) {
  engine::LogCapture capture(true);
  GameRun run;
  run.exitCode = worksite::RunGame(o);
  run.log = capture.Entries();
  return run;
}

// Whether the lines starting with `expected` come in this order.
bool InOrder(const GameRun& run, const std::vector<std::string>& expected) {
  auto at = run.log.begin();
  for (const auto& want : expected) {
    at = std::find_if(at, run.log.end(), [&](const engine::LogEntry& e) { return e.text.rfind(want, 0) == 0; });
    if (at == run.log.end()) return false;
    ++at;
  }
  return true;
}

bool Has(const GameRun& run, const std::string& part) {
  return std::any_of(run.log.begin(), run.log.end(),
                     [&](const engine::LogEntry& e) { return e.text.find(part) != std::string::npos; });
}

// No error line of the promotion client (its lines carry the time suffix), but those the test panel's list buttons
// log as errors on purpose, to stand out in a device's log.
void NoPromotionErrors(const GameRun& run) {
  for (const auto& e : run.log) {
    const bool onPurpose = e.text.starts_with("MoreGameList_ShowAndCheck,") ||
                           e.text.starts_with("MoreGamesList_InitWithCheckTimeout");
    EXPECT_FALSE(e.level == engine::LogLevel::Error && e.text.find(" -> Time:") != std::string::npos && !onPurpose)
        << e.text;
  }
}

std::vector<std::string> Files(const fs::path& folder) {
  std::vector<std::string> names;
  if (fs::is_directory(folder))
    for (const auto& f : fs::directory_iterator(folder)) names.push_back(f.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// How many of the points, 2 px apart, of the box (x0, y0)-(x1, y1) of a 1280 x 720 screen (px from its bottom
// left) pass `test`, in the screenshot `picture`.
template <class Test>
int CountPixels(const engine::Texture2D& picture, int x0, int y0, int x1, int y1, Test&& test) {
  const float sx = static_cast<float>(picture.width()) / 1280.0f, sy = static_cast<float>(picture.height()) / 720.0f;
  int hits = 0;
  for (int y = y0; y < y1; y += 2)
    for (int x = x0; x < x1; x += 2)
      hits += test(picture.GetPixel(static_cast<int>(static_cast<float>(x) * sx),
                                    static_cast<int>(static_cast<float>(y) * sy)));
  return hits;
}

bool Light(const engine::Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }

class PromotionRun : public ::testing::Test {
 protected:
  // A copy of the assets pointed at the test server, with the packages given installed.
  fs::path Assets(const std::vector<std::string>& installed) {
    const fs::path copy = assets.path() / "assets";
    fs::copy(kSource / "assets", copy, fs::copy_options::recursive);
    const fs::path settings = copy / "resources/Promotion/ServerConnector.json";
    nlohmann::json s = nlohmann::json::parse(std::ifstream(settings));
    s["addressHeader"] = "http";
    s["addressIP"] = "127.0.0.1";
    s["port"] = std::to_string(server.port());
    std::ofstream(settings) << s.dump(1);
    nlohmann::json app = nlohmann::json::parse(std::ifstream(copy / "app.json"));
    app["installedApps"] = installed;
    std::ofstream(copy / "app.json") << app.dump(1);
    return copy;
  }
  void Serve() { ASSERT_TRUE(server.Start()) << server.error(); }
  engine::testing::TempDir data, assets;
  worksite::testing::PromotionTestServer server{kSource / "tests/promotion/catalogue"};
};

TEST_F(PromotionRun, AsShippedThereIsNoServerAndPromotionStaysOff) {
  const GameRun run = Play(data.path(), kSource / "assets");
  EXPECT_EQ(run.exitCode, 0);
  const std::string folder = (data.path() / "cache").string() + "/cachePromot/";
  EXPECT_TRUE(InOrder(run, {"PromotCache.CachesDir:" + folder,
                            "RequestPromotFlagFromServer:", "Promotion offline: no server address"}));
  NoPromotionErrors(run);
  EXPECT_TRUE(Files(folder).empty());
}

TEST_F(PromotionRun, AgainstTheServerTheListsAndResourcesArriveAndTheNextRunReadsTheCache) {
  Serve();
  const fs::path copy = Assets({});
  const fs::path spaced = data.path() / "data dir";
  const GameRun first = Play(spaced, copy);
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_TRUE(InOrder(
      first, {"RequestPromotFlagSuccess:{0000,", "RequestPromotListSuccess:{0000,", "GetUnPromotListSuccess:{0000,"}));
  EXPECT_TRUE(Has(first, ", game count:3"));
  EXPECT_TRUE(Has(first, ", current page :1, game Count :10"));
  NoPromotionErrors(first);
  std::vector<std::string> posts;
  for (const auto& r : server.Requests()) {
    EXPECT_TRUE(r.signOk) << r.path;
    if (r.method == "POST") posts.push_back(r.path);
  }
  // The start statistic and the promoted list go out in the same frame: either may reach the server first.
  ASSERT_EQ(posts.size(), 4u);
  std::sort(posts.begin() + 1, posts.begin() + 3);
  EXPECT_EQ(posts, (std::vector<std::string>{"/game/promote/enable", "/game/promote/active/list",
                                             "/statistic/game/start", "/game/promote/inactive/list"}));
  EXPECT_NE(server.RequestsTo("/game/promote/inactive/list").at(0).body.find(R"("page":"1")"), std::string::npos);
  const fs::path cache = spaced / "cache" / "cachePromot";
  ASSERT_EQ(Files(cache), kCached);
  const nlohmann::json catalogue =
      nlohmann::json::parse(std::ifstream(kSource / "tests/promotion/catalogue/catalogue.json"));
  for (const auto& game : catalogue["games"])
    for (const auto& r : game["resources"]) {
      const std::string name = std::to_string(r["resource_type"].get<int>()) + "_" +
                               r["resource_id"].get<std::string>() + (r["resource_type"] == 4 ? ".mp4" : ".png");
      if (!fs::exists(cache / name)) continue;
      EXPECT_EQ(engine::Digest::Md5Hex(*engine::Files::ReadAllBytes(cache / name)), r["md5"].get<std::string>())
          << name;
    }

  const size_t served = server.FilesServed().size();
  // Not the first start any more: the more-games list shows over the splash; closing it lets the menu through.
  worksite::AppOptions again = RunOf(spaced, copy, "Spalsh_QX", 1500, "promotion_list.jsonl");
  const GameRun second = Play(again);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_TRUE(InOrder(
      second, {"RequestPromotFlagSuccess:{0000,", "RequestPromotListSuccess:{0000,", "GetUnPromotListSuccess:{0000,"}));
  NoPromotionErrors(second);
  EXPECT_EQ(server.FilesServed().size(), served);
  EXPECT_FALSE(Has(second, "Error Data File MD5"));
  EXPECT_EQ(Files(cache), kCached);
}

TEST_F(PromotionRun, AnInstalledPromotedGameIsReplacedFromTheFirstPage) {
  Serve();
  const GameRun run = Play(data.path(), Assets({"city.worksite.promo102"}));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(InOrder(run, {"Replace Promot Target :102, Tow & Go, ", "Replace Promot Success :"}));
  const auto lookUp = server.RequestsTo("/game/resource/list");
  ASSERT_EQ(lookUp.size(), 1u);
  EXPECT_NE(lookUp[0].body.find(R"("game_id":"201")"), std::string::npos) << lookUp[0].body;
  NoPromotionErrors(run);
}

// The start-up list never shows on the very first run; on the next one it shows over the splash once the promoted
// games and their icons are in, and closing the list lets the menu through.
TEST_F(PromotionRun, TheSecondStartShowsTheMoreGamesListOverTheSplashUntilItIsClosed) {
  Serve();
  const fs::path copy = Assets({});
  const GameRun first = Play(data.path(), copy);
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_FALSE(Has(first, "Promot list: shown"));
  worksite::AppOptions o = RunOf(data.path(), copy, "Spalsh_QX", 1500, "promotion_list.jsonl");
  o.screenshots = {{600, data.path() / "list.png"}};
  const GameRun second = Play(o);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_TRUE(InOrder(second, {"Promot list: shown", "Promot list: closed Success", "Splash activate: Garage"}));
  EXPECT_FALSE(Has(second, "Promot list: closed Fail"));
  NoPromotionErrors(second);
  auto picture = engine::Texture2D::LoadFile(data.path() / "list.png");
  ASSERT_TRUE(picture);
  // The first game's icon: its white frame around its own colour, in the carousel's middle.
  EXPECT_GT(CountPixels(*picture, 576, 310, 704, 438, Light), 100);
  // The game's name under it, and the page dots near the bottom of the panel.
  EXPECT_GT(CountPixels(*picture, 520, 278, 760, 306, Light), 20);
  EXPECT_GT(CountPixels(*picture, 580, 116, 700, 140, Light), 10);
}

// Without the start-up list's template there is no list: one error says so, the second start's splash goes on at
// once instead of waiting for a list, and the news button, which asks for the list, opens the publisher's page.
TEST_F(PromotionRun, WithoutTheListsTemplateTheSplashGoesOnAndMoreGamesOpenThePublishersPage) {
  Serve();
  const fs::path copy = Assets({});
  fs::remove(copy / "resources" / "PromotMoreGamesList.json");
  ASSERT_EQ(Play(data.path(), copy).exitCode, 0);
  const GameRun second = Play(data.path(), copy);
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_TRUE(Has(second, "Splash activate: Garage"));
  EXPECT_FALSE(Has(second, "Promot list:"));
  int errors = 0;
  for (const auto& e : second.log) {
    if (worksite::testing::IsHeldAnalyticsNotice(e)) continue;
    if (e.level == engine::LogLevel::Error) ++errors;
  }
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(Has(second, "PromotMoreGamesList: no template \"PromotMoreGamesList\""));
  const GameRun garage = Play(RunOf(data.path(), copy, "Garage", 320, "garage_promotion.jsonl"));
  EXPECT_EQ(garage.exitCode, 0);
  EXPECT_TRUE(InOrder(garage, {"OpenGameList", "OpenURL: https://play.google.com/store/apps/search?q=pub:"}));
}

// The test scene's buttons as its input script plays them from the command line: the house interstitial, the tabbed
// window through its grid's last page, the banner, and past the first minute the start-up list and its download.
TEST_F(PromotionRun, TheViewsScriptPlaysTheTestScenesViewsAndTheServerCountsThemOnceEach) {
  Serve();
  worksite::AppOptions o = RunOf(data.path(), Assets({}), "PromotionTest", 5000, "promotion_views.jsonl");
  o.screenshots = {{300, data.path() / "i.png"}, {840, data.path() / "t.png"}, {1800, data.path() / "b.png"}};
  const GameRun run = Play(o);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(InOrder(run, {"Promot item: PromotInterstital -> 102", "Promot window: tab 0", "Promot window: tab 1",
                            "RequestUnPromotListFromServer : target Page 2",
                            "RequestUnPromotListSuccess Reach End page :3", "Promot list: shown"}));
  EXPECT_TRUE(Has(run, "Promot item: PromotBanner -> "));
  NoPromotionErrors(run);

  // Impressions go out once, with the list's entries, each naming resources of its own game; the one click is
  // the game whose store page the list's download opened.
  const auto shows = server.RequestsTo("/statistic/resource/show");
  ASSERT_EQ(shows.size(), 1u);
  const nlohmann::json shown = nlohmann::json::parse(shows[0].body);
  ASSERT_FALSE(shown["info"].empty());
  for (const auto& entry : shown["info"]) {
    ASSERT_FALSE(entry["resource_ids"].empty()) << shows[0].body;
    for (const auto& id : entry["resource_ids"])
      EXPECT_EQ(id.get<std::string>().rfind(entry["game_id"].get<std::string>(), 0), 0u) << shows[0].body;
  }
  const std::string store = "OpenURL: https://play.google.com/store/apps/details?id=city.worksite.promo";
  const auto opened = std::find_if(run.log.begin(), run.log.end(),
                                   [&](const engine::LogEntry& e) { return e.text.starts_with(store); });
  ASSERT_NE(opened, run.log.end());
  const auto clicks = server.RequestsTo("/statistic/resource/click");
  ASSERT_EQ(clicks.size(), 1u);
  const nlohmann::json clicked = nlohmann::json::parse(clicks[0].body);
  ASSERT_EQ(clicked["info"].size(), 1u) << clicks[0].body;
  EXPECT_EQ(clicked["info"][0]["game_id"].get<std::string>(), opened->text.substr(store.size()));

  // At 5 s the interstitial's picture (the game's blue, a white truck on it) fills the panel's top; at 14 s the
  // grid shows four icons a row; at 30 s the banner lies against the top edge, its icon at its left.
  auto i = engine::Texture2D::LoadFile(data.path() / "i.png");
  auto t = engine::Texture2D::LoadFile(data.path() / "t.png");
  auto b = engine::Texture2D::LoadFile(data.path() / "b.png");
  ASSERT_TRUE(i && t && b);
  auto blue = [](const engine::Color& c) { return c.b > 0.6f && c.r < 0.35f && c.g > 0.4f && c.g < 0.65f; };
  EXPECT_GT(CountPixels(*i, 420, 390, 860, 650, blue), 4000);
  EXPECT_GT(CountPixels(*i, 540, 430, 740, 560, Light), 500);
  for (int x : {226, 502, 778, 1054}) EXPECT_GT(CountPixels(*t, x - 64, 388, x + 64, 516, Light), 300) << x;
  EXPECT_GT(CountPixels(*b, 268, 632, 344, 708, Light), 200);
  EXPECT_EQ(CountPixels(*b, 268, 12, 344, 88, Light), 0);
}

TEST_F(PromotionRun, TheSdkSceneShowsTheFoldersAndCopiesAShippedFileWithoutOverwriting) {
  // A copy of the assets with the streaming file the panel copies; the cache already holds a file of that name.
  const fs::path copy = assets.path() / "assets";
  fs::copy(kSource / "assets", copy, fs::copy_options::recursive);
  fs::create_directories(copy / "streaming");
  std::ofstream(copy / "streaming" / "test_pattern.mp4") << "shipped bytes";
  fs::create_directories(data.path() / "cache" / "cachePromot");
  std::ofstream(data.path() / "cache" / "cachePromot" / "test_pattern.mp4") << "kept bytes";
  worksite::AppOptions o = RunOf(data.path(), copy, "SDKDemo", 150, "sdk_demo_folders.jsonl");
  o.screenshots = {{140, data.path() / "folders.png"}};
  const GameRun run = Play(o);
  EXPECT_EQ(run.exitCode, 0);
  for (const auto& e : run.log) {
    if (worksite::testing::IsHeldAnalyticsNotice(e)) continue;
    EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
  }
  const auto kept = engine::Files::ReadAllBytes(data.path() / "cache" / "cachePromot" / "test_pattern.mp4");
  ASSERT_TRUE(kept);
  EXPECT_EQ(std::string(kept->begin(), kept->end()), "kept bytes");
  // Ten lines of light text fill the panel's lower right.
  auto picture = engine::Texture2D::LoadFile(data.path() / "folders.png");
  ASSERT_TRUE(picture);
  int light = 0;
  for (int y = 40; y < 180; y += 2)
    for (int x = 450; x < 1000; x += 2) {
      const engine::Color c = picture->GetPixel(x, y);
      light += c.r > 0.6f && c.g > 0.6f && c.b > 0.6f;
    }
  EXPECT_GT(light, 300);
}

// ---- promotion views ---------------------------------------------------------------------------------------------

// A scene of a copy of the assets run frame by frame in this process, with presses where a player would make them.
class ViewSession : public PromotionRun {
 protected:
  void Open(const std::string& scene, const fs::path& assetsDir) {
    auto options = engine::testing::TestOptions(data.path());
    options.assetsDir = assetsDir;
    options.headless = true;
    session = std::make_unique<engine::Runtime>(options);
    engine::UiInputForwarder::Install(*session);
    engine::render::StartBackend(*session, true);
    ASSERT_TRUE(session->System<engine::SceneManager>().LoadSceneFileNow(
        scene, engine::SceneManager::BuildIndexOf(scene), engine::LoadSceneMode::Single));
  }
  void TearDown() override {
    session.reset();
    if (HasFailure())  // what the scene said shows what went wrong
      for (const auto& e : log.Entries()) std::cerr << e.text << "\n";
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) session->Step();
  }
  // Steps until `done` holds, at most `maxFrames` frames (the server's replies come on real time).
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 600000) {
    for (int i = 0; i < maxFrames && !done(); ++i) session->Step();
    return done();
  }
  // A press and release at a point of the 1280 x 720 screen, from its bottom left.
  void Press(float x, float y) {
    auto& input = session->System<engine::InputSystem>();
    input.InjectMouseMove({x, y});
    input.InjectMouseButton(0, true);
    Step(2);
    input.InjectMouseButton(0, false);
    Step(2);
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text.find(part) != std::string::npos;
    return n;
  }
  engine::LogCapture log{true};
  std::unique_ptr<engine::Runtime> session;
};

TEST_F(ViewSession, TheTestSceneShowsTheHouseInterstitialAndBannerAndTheServerCountsThemByGame) {
  Serve();
  Open("PromotionTest", Assets({}));
  ASSERT_TRUE(StepUntil([] { return VorbelManagers::IsPromotInterstitialReady(); }));
  Press(200, 580);
  EXPECT_EQ(Count("Promot item: PromotInterstital -> 102 -> Time:"), 1);
  EXPECT_TRUE(VorbelManagers::InShowingInterstitalTypePromotItem());
  // Its icon and its interstitial picture come from the cache.
  Vorbel::PromotDetailFillItem* detail = VorbelManagers::UnSafeInstance()->currentPromotInterstital->detailItem.Get();
  ASSERT_EQ(detail->imageInfos.size(), 2u);
  EXPECT_TRUE(StepUntil([&] { return detail->imageInfos[0].image->sprite && detail->imageInfos[1].image->sprite; },
                        6000));
  Press(640, 200);  // its download: the store page of the game shown
  EXPECT_EQ(Count("OpenURL: https://play.google.com/store/apps/details?id=city.worksite.promo102"), 1);
  Press(1220, 660);
  EXPECT_FALSE(VorbelManagers::InShowingInterstitalTypePromotItem());

  // The forcing banner request puts the house banner at the top while the network has none.
  ASSERT_TRUE(StepUntil([] { return VorbelManagers::IsInShowingBanner(); }));
  EXPECT_GE(Count("Promot item: PromotBanner -> "), 1);
  auto* strip = VorbelManagers::UnSafeInstance()->currentPromotBannerItem->detailItem->GetComponent<
      engine::RectTransform>();
  EXPECT_EQ(strip->anchorMin(), engine::Vector2(0.5f, 1));

  // Each kind of report goes out with a report made a minute or more after the last send (the start counts as
  // one): the interstitial again after a minute, and its download, send everything collected.
  EXPECT_TRUE(server.RequestsTo("/statistic/resource/show").empty());
  Step(60 * 60);
  Press(200, 580);
  Press(640, 200);
  ASSERT_TRUE(StepUntil([&] { return !server.RequestsTo("/statistic/resource/click").empty() &&
                                     !server.RequestsTo("/statistic/resource/show").empty(); }));
  Step(60);
  const auto shows = server.RequestsTo("/statistic/resource/show");
  EXPECT_EQ(shows.size(), 1u);
  const auto clicks = server.RequestsTo("/statistic/resource/click");
  for (const std::string& text : {shows[0].body, clicks[0].body}) {
    const nlohmann::json body = nlohmann::json::parse(text);
    ASSERT_FALSE(body["info"].empty()) << text;
    for (const auto& entry : body["info"]) {
      const std::string game = entry["game_id"].get<std::string>();
      ASSERT_FALSE(entry["resource_ids"].empty()) << text;
      for (const auto& id : entry["resource_ids"]) EXPECT_EQ(id.get<std::string>().rfind(game, 0), 0u) << text;
    }
  }
  EXPECT_NE(clicks[0].body.find(R"("game_id":"102")"), std::string::npos) << clicks[0].body;
  NoPromotionErrors({0, log.Entries()});
}

TEST_F(ViewSession, OnlineTheGaragesButtonsOpenTheStartUpListAndTheTabbedWindow) {
  Serve();
  Open("Garage", Assets({}));
  ASSERT_TRUE(StepUntil([] { return VorbelManagers::hasLoadPromotGameList(); }));
  Step(120);
  Press(930, 600);  // the lottery wheel the first entry opens, gone once its hide has played
  Step(90);
  Press(1040, 180);  // news: nothing pre-loaded, so more games, the start-up list
  EXPECT_EQ(Count("OpenGameList"), 1);
  ASSERT_TRUE(StepUntil([&] { return Count("Promot list: shown") == 1; }));
  Press(1220, 660);  // its close; the list goes half a second of real time later
  ASSERT_TRUE(StepUntil([] { return PromotMoreGamesList::UnSafeInstance() == nullptr; }));
  Press(1170, 180);  // more games: the tabbed window
  EXPECT_EQ(Count("OpenGameList"), 2);
  EXPECT_TRUE(VorbelManagers::InShowingPromotMoregames());
}

TEST_F(ViewSession, TheTestScenesWindowSwitchesTabsAndLoadsTheGridPageByPageThenTheListShows) {
  Serve();
  Open("PromotionTest", Assets({}));
  ASSERT_TRUE(StepUntil([] { return VorbelManagers::hasLoadPromotGameList(); }));
  Press(200, 372);  // the more-games button: the tabbed window on its featured tab
  ASSERT_TRUE(StepUntil([&] { return Count("Promot window: tab 0") == 1; }));
  EXPECT_TRUE(VorbelManagers::InShowingPromotMoregames());
  ASSERT_TRUE(StepUntil([&] { return Count("GetUnPromotListSuccess:") >= 1; }));
  Step(10);
  Press(800, 620);  // "More games": the grid of the first page
  EXPECT_EQ(Count("Promot window: tab 1"), 1);
  Step(120);
  Press(640, 80);  // load more: the second page, then the end
  EXPECT_EQ(Count("RequestUnPromotListFromServer : target Page 2"), 1);
  EXPECT_TRUE(StepUntil([&] { return Count("RequestUnPromotListSuccess Reach End page :3") == 1; }));
  Press(1220, 660);
  EXPECT_TRUE(StepUntil([] { return !VorbelManagers::InShowingPromotMoregames(); }, 6000));

  Press(200, 440);  // the start-up list, now
  ASSERT_TRUE(StepUntil([&] { return Count("Promot list: shown") == 1; }));
  // Its install button opens the store page of the game on show (the first page: the idle auto-advance waits
  // seconds of real time).
  Press(640, 200);
  EXPECT_EQ(Count("OpenURL: https://play.google.com/store/apps/details?id=city.worksite.promo10"), 1);
  NoPromotionErrors({0, log.Entries()});
}

TEST_F(PromotionRun, OfflineTheGaragesButtonsOpenThePublishersPage) {
  const GameRun run = Play(RunOf(data.path(), kSource / "assets", "Garage", 320, "garage_promotion.jsonl"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(InOrder(run, {"Publisher Page:market://search?q=pub:", "OpenURL: https://",
                            "Publisher Page:market://search?q=pub:", "OpenURL: https://"}));
  NoPromotionErrors(run);
}

TEST_F(PromotionRun, AsShippedTheTestScenesWindowButtonOpensThePublishersPage) {
  const GameRun run = Play(RunOf(data.path(), kSource / "assets", "PromotionTest", 600, "promotion_window.jsonl"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(InOrder(run, {"Publisher Page:", "OpenURL: https://"}));
  EXPECT_FALSE(Has(run, "Promot window:"));
  NoPromotionErrors(run);
}

}  // namespace
