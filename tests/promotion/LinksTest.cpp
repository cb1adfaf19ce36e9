// Store links, the installed-app check, the game detail filler and the publisher and app configuration.
#include "tests/promotion/PromotionFixture.h"

#include <fstream>

#include "engine/object/ObjectLifecycle.h"
#include "engine/runtime/Preferences.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "promotion/game/AppInfos.h"
#include "promotion/game/PublisherInfos.h"
#include "promotion/library/PromotDetailFillItem.h"
#include "promotion/library/PromotPlatForm.h"

namespace promotion_test {
namespace {

using namespace Vorbel;
using Server = worksite::testing::PromotionTestServer;
const std::string kWeb = "https://play.google.com/store/apps/";

// One link and its two expected results: what a device should open and what the editor should
// open.
struct LinkCase {
  const char* name;
  PromotPlatformType platform;
  std::string url;
  std::string onDevice;
  std::string inEditor;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
  // message instead of its raw bytes.
  friend void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }
};

// Uses the plain runtime fixture, because the conversion is a static function of link, platform
// and editor switch and needs neither manager nor server.
class Links : public engine::testing::RuntimeFixture, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(Links, BecomeTheStoresOwnLinkOnADeviceAndItsWebPageInTheEditor) {
  const LinkCase& c = GetParam();
  // The last argument is the editor switch: false asks for the store's own link, true for the web
  // page.
  EXPECT_EQ(PromotPlatForm::CheckTargetUrl(c.url, c.platform, false), c.onDevice);
  EXPECT_EQ(PromotPlatForm::CheckTargetUrl(c.url, c.platform, true), c.inEditor);
}

INSTANTIATE_TEST_SUITE_P(
    Promotion, Links,
    ::testing::Values(LinkCase{"androidGameWebForm", PromotPlatformType::Android, kWeb + "details?id=city.a",
                               "market://details?id=city.a", kWeb + "details?id=city.a"},
                      LinkCase{"headerInCapitals", PromotPlatformType::Android, "market://DETAILS?ID=city.b",
                               "market://details?id=city.b", kWeb + "details?id=city.b"},
                      LinkCase{"publisherName", PromotPlatformType::Android, "market://search?q=pub:Worksite",
                               "market://search?q=pub:Worksite", kWeb + "developer?id=Worksite"},
                      LinkCase{"publisherIdAlwaysWeb", PromotPlatformType::Android, "market://dev?id=123",
                               kWeb + "dev?id=123", kWeb + "dev?id=123"},
                      LinkCase{"queryStaysInTheId", PromotPlatformType::Android, kWeb + "details?id=city.c&hl=en",
                               "market://details?id=city.c&hl=en", kWeb + "details?id=city.c&hl=en"},
                      LinkCase{"iosGame", PromotPlatformType::IOS, "https://itunes.apple.com/app/id42",
                               "itms://itunes.apple.com/app/id42", "https://itunes.apple.com/app/id42"},
                      LinkCase{"unknownFormUnchanged", PromotPlatformType::Android, "https://example.com/x",
                               "https://example.com/x", "https://example.com/x"},
                      LinkCase{"noTableEntry", PromotPlatformType::Android_TapTap, "market://details?id=z",
                               "market://details?id=z", "market://details?id=z"}),
    [](const auto& info) { return std::string(info.param.name); });

class StoreLinks : public engine::testing::RuntimeFixture {};

TEST_F(StoreLinks, OnlyStoreAndWebLinksOpen) {
  EXPECT_FALSE(PromotPlatForm::OpenMarketPage(""));
  // None of these schemes is a store or web one. Each must be turned down by the return value, and
  // the warning checked below must carry the link itself so the log shows which one it was.
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end", "ftp://a/b"}) {
    EXPECT_FALSE(PromotPlatForm::OpenMarketPage(refused)) << refused;
  }
  EXPECT_TRUE(
      Log().Contains("Promot link refused, not a store or web link: file:///etc/passwd", engine::LogLevel::Warning));
  EXPECT_TRUE(PromotPlatForm::OpenMarketPage("market://details?id=city.a"));
  EXPECT_TRUE(Log().Contains(kWeb + "details?id=city.a"));  // the desktop opens the store's web page
}

TEST_F(StoreLinks, InstalledGamesAreFoundByTheirPackage) {
  // The device learns its installed packages from this settings file, and only when LoadSettings
  // runs, so the file must be written first.
  std::ofstream(DataDir() / "app.json") << R"({"installedApps": ["city.worksite.promo7"]})";
  runtime().GetDevice().LoadSettings(DataDir());
  auto game = [](const std::string& url) {
    PromotResponseBodyGameInfo g;
    g.url = url;
    return g;
  };
  EXPECT_TRUE(PromotPlatForm::IsInstalled(game(kWeb + "details?id=city.worksite.promo7")));
  EXPECT_FALSE(PromotPlatForm::IsInstalled(game(kWeb + "details?id=city.worksite.promo8")));
  // Everything after "id=" counts as the package name. Here that is "city.worksite.promo7&hl=en",
  // which is not in the installed list although promo7 is.
  EXPECT_FALSE(PromotPlatForm::IsInstalled(game(kWeb + "details?id=city.worksite.promo7&hl=en")));
  // An empty link counts as not installed, and it also logs an error, unlike a package that is
  // simply absent.
  EXPECT_FALSE(PromotPlatForm::IsInstalled(game("")));
  EXPECT_TRUE(Log().Contains("Empty appOrPublisherUrl", engine::LogLevel::Error));
  EXPECT_EQ(PromotPlatForm::GetTargetPromotPlatform(), PromotPlatformType::Android);
}

TEST_F(StoreLinks, PublisherAndAppPages) {
  // The three fields are set one after another and never cleared, so each check shows that the
  // newer field wins over those before it: the name gives way to the ID, and the ID to the full
  // page address.
  auto* publisher = engine::GameObject::Create("pub")->AddComponent<PublisherInfos>();
  publisher->AndroidPublisherName = "Worksite";
  EXPECT_EQ(publisher->PublisherPageUrl(), "market://search?q=pub:Worksite");
  publisher->AndroidPublisherID = "77";
  EXPECT_EQ(publisher->PublisherPageUrl(), kWeb + "dev?id=77");
  publisher->publisherMarkDetailUrl = "https://example.com/pub";
  EXPECT_EQ(publisher->PublisherPageUrl(), "https://example.com/pub");

  auto* app = engine::GameObject::Create("app")->AddComponent<AppInfos>();
  EXPECT_FALSE(app->IsRatemeDisabled());
  EXPECT_EQ(app->GetGameMarketUrl(), "market://details?id=city.worksite.game");
  // Opening the rate page also turns the reminder off. The flag is checked in Preferences as well
  // as through the component, since it has to be stored there to last beyond this object.
  app->ShowGameRatePage();
  EXPECT_TRUE(app->IsRatemeDisabled());
  EXPECT_EQ(engine::Preferences::GetInt("ratemeDisabled", 0), 1);
  EXPECT_TRUE(Log().Contains(kWeb + "details?id=city.worksite.game"));
  app->ResetRateme();
  EXPECT_FALSE(app->IsRatemeDisabled());
}

// Builds a detail view by hand around the manager and collects the paths its video slot reports.
class DetailFill : public PromotionFixture {
 protected:
  // Makes a filler with two buttons per price list, the text and star parts, two picture slots and
  // one video slot. The test reads the slots by position: imageInfos[0] is the icon and
  // imageInfos[1] the rectangle.
  PromotDetailFillItem* Filler() {
    engine::GameObject* root = engine::GameObject::Create("detail");
    auto* item = root->AddComponent<PromotDetailFillItem>();
    auto child = [&](const char* name) {
      engine::GameObject* o = engine::GameObject::Create(name);
      o->transform()->SetParent(root->transform());
      return o;
    };
    // Two buttons in each list let the test tell "one is shown" from "all are shown".
    for (const char* n : {"free1", "free2"}) item->freeDownLoadButtons.emplace_back(child(n));
    for (const char* n : {"pay1", "pay2"}) item->payforDownLoadButtons.emplace_back(child(n));
    item->rating_value = engine::Ref<engine::Image>(child("stars")->AddComponent<engine::Image>());
    item->rating_ValueText = engine::Ref<engine::Text>(child("rating")->AddComponent<engine::Text>());
    item->install = engine::Ref<engine::Text>(child("install")->AddComponent<engine::Text>());
    PromotDetailFillItem::ImageInfo icon;
    icon.resourceType = PromotResourceType::Icon;
    icon.image = engine::Ref<engine::Image>(child("icon")->AddComponent<engine::Image>());
    item->imageInfos.push_back(icon);
    PromotDetailFillItem::ImageInfo rectangle;  // no game has it in the promoted list
    rectangle.resourceType = PromotResourceType::RectangleHouseAd;
    item->imageInfos.push_back(rectangle);
    PromotDetailFillItem::VideoInfo video;
    video.resourceType = PromotResourceType::ShortVideo;
    // The listener writes to the fixture through this, so the filler must not report after the
    // fixture is gone. It also keeps empty paths, which the event count relies on.
    video.stateChangeEvent.AddListener([this](std::string path) { videoEvents.push_back(path); });
    item->videoInfos.push_back(video);
    return item;
  }
  static int On(const std::vector<engine::Ref<engine::GameObject>>& list) {
    // Each activeSelf() adds 0 or 1, so the sum is the number of active objects.
    int n = 0;
    for (const auto& o : list) n += o->activeSelf();
    return n;
  }
  // Finds the game by id instead of by position, so the caller does not depend on the list's
  // order. Gives null when 102 is not listed.
  static PromotGamePtr Game102(VorbelManagers* m) {
    for (const auto& g : m->promotGames)
      if (g->game_id == "102") return g;
    return nullptr;
  }
  std::vector<std::string> videoEvents;
};

TEST_F(DetailFill, ShowsTheGameAndFillsPicturesAsTheyArrive) {
  // Set before the manager exists, so that the very first download of this icon already fails.
  server.SetFileFault("1010", Server::FileFault::Http404);
  VorbelManagers* m = MakeManager([](VorbelManagers& v) {
    // Only these two kinds are asked for in the promoted list, so the rectangle slot has nothing
    // to match.
    v.promotListResourceTypes = {PromotResourceType::Icon, PromotResourceType::ShortVideo};
  });
  ASSERT_TRUE(StepUntil([&] { return m->promotGames.size() == 3; }));
  PromotDetailFillItem* item = Filler();
  PromotGamePtr game = m->promotGames[0];  // 101: rating 4.5? the catalogue gives 101 % 3 = 2 -> 4.5
  // A price that is not empty makes the game a paid one. The same object is given an empty price
  // further down to switch it to free.
  game->price = "0.99";
  item->FillInfo(game);
  // One paid button of the two is on and no free one.
  EXPECT_EQ(On(item->payforDownLoadButtons), 1);
  EXPECT_EQ(On(item->freeDownLoadButtons), 0);
  // The star bar is a share of five stars: a rating of 4.5 gives 4.5 / 5 = 0.9.
  EXPECT_FLOAT_EQ(item->rating_value->fillAmount(), static_cast<float>(game->rating_value / 5));
  EXPECT_EQ(item->rating_ValueText->text, "(4.5)");
  EXPECT_EQ(item->install->text, "(505,000)");
  // The ids follow the slots, pictures before videos: 1010 is the icon of game 101 and 1014 its
  // short video. The rectangle slot adds no id.
  EXPECT_EQ(item->resource_ids, (std::vector<std::string>{"1010", "1014"}));
  // A slot whose kind the game lacks keeps a null loader, so code that reads a slot's state must
  // check for null first.
  EXPECT_EQ(item->imageInfos[1].infoLoader, nullptr);
  EXPECT_EQ(videoEvents.size(), 1u);  // the first check reports even an empty path
  // The icon's download fails; the filler hands it back with the retry delay and the picture fills once it loads.
  ASSERT_TRUE(StepUntil([&] {
    return item->imageInfos[0].infoLoader->state == PromotResourceInfoLoaderState::Failed ||
           item->imageInfos[0].infoLoader->state == PromotResourceInfoLoaderState::DelayInRequesting;
  }));
  // Cleared while the retry is still to come, so the second attempt gets the real file.
  server.SetFileFault("1010", Server::FileFault::None);
  ASSERT_TRUE(StepUntil([&] { return item->imageInfos[0].image->sprite != nullptr; }));
  // The second event comes once the video is loaded and carries its cached path. The file name is
  // the kind, an underscore and the resource id: 4_1014.mp4.
  ASSERT_TRUE(StepUntil([&] { return videoEvents.size() == 2; }));
  EXPECT_NE(videoEvents[1].find("4_1014.mp4"), std::string::npos);
  item->FillInfo(game);  // the same game again: no new video event
  Step(5);
  EXPECT_EQ(videoEvents.size(), 2u);

  // The same game object with a changed price. The buttons must be worked out anew on each fill,
  // even when the game is the one already shown.
  game->price = "";
  item->FillInfo(game);
  EXPECT_EQ(On(item->freeDownLoadButtons), 1);
  EXPECT_EQ(On(item->payforDownLoadButtons), 0);
  // A null game is reported as an error and must not bring the filler down.
  item->FillInfo(nullptr);
  EXPECT_TRUE(Log().Contains("Null Game Info", engine::LogLevel::Error));
}

TEST_F(DetailFill, AnAuthoredFillerBindsItsPicturesVideosAndButtons) {
  VorbelManagers* m = MakeManager();
  ASSERT_TRUE(StepUntil([&] { return m->promotGames.size() == 3; }));
  // The numbers tie the scene together: ref 2 is the Image component, 3 the "Free" object itself
  // and 4 the probe in the second root. Object 3 is both a free button and an iOS mark, which sets
  // the two rules against each other.
  const std::string text = R"([
    {"name": "Detail", "components": [{"type": "PromotDetailFillItem", "id": 1, "fields": {
      "imageInfos": [{"resourceType": "InterstitialHouseAd", "image": {"ref": 2}}],
      "videoInfos": [{"resourceType": "ShortVideo", "stateChangeEvent": [{"target": {"ref": 4}, "method": "Ping"}]}],
      "freeDownLoadButtons": [{"ref": 3}],
      "platformFlags": [{"platformType": "IOS", "platformFlags": [{"ref": 3}]}]}}],
     "children": [
      {"name": "Picture", "components": [{"type": "Image", "id": 2}]},
      {"name": "Free", "id": 3, "components": []}]},
    {"name": "Probe", "components": [{"type": "CallbackProbe", "id": 4, "fields": {"recordFrames": false}}]}
  ])";
  nlohmann::json objects;
  std::string error;
  // The steps must keep this order: parse, validate, build, apply fields, refresh. References are
  // filled in only after everything is built, since the filler points at the probe, which comes
  // later in the text. Objects are refreshed last, when their fields are set.
  ASSERT_TRUE(engine::ParseJsonText(text, "detail.json", objects, error)) << error;
  engine::SceneBuilder builder("detail.json");
  ASSERT_TRUE(builder.Validate(objects, "", error)) << error;
  auto roots = builder.Build(objects, *runtime().ActiveScene(), nullptr, "");
  builder.ApplyFields();
  for (auto* root : roots) engine::ObjectLifecycle::RefreshActive(root);
  // Forgets whatever the probe recorded while the scene was set up, so the Ping counted below
  // comes from FillInfo.
  engine::testing::CallbackProbe::Reset();
  auto* item = roots[0]->GetComponent<PromotDetailFillItem>();
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->imageInfos.size(), 1u);
  ASSERT_TRUE(item->imageInfos[0].image);
  // Game 102 is chosen because it has an interstitial picture, 1021, beside its video 1024.
  item->FillInfo(Game102(m));
  EXPECT_EQ(item->resource_ids, (std::vector<std::string>{"1021", "1024"}));
  // The authored event fires during the fill itself, before the video needs to be there.
  EXPECT_EQ(engine::testing::CallbackProbe::CallsWith("Ping").size(), 1u);
  // The platform marks are for iOS: on Android they go off, even the free button they share.
  EXPECT_FALSE(item->freeDownLoadButtons[0]->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return item->imageInfos[0].image->sprite != nullptr; }));
  EXPECT_EQ(Log().Count(engine::LogLevel::Error), 0);
}

// A plain TEST, since the texts are worked out from the game's own fields without a runtime.
TEST(DisplayTexts, RatingCountAndInstalls) {
  PromotResponseBodyGameInfo g;
  // A whole number still shows one decimal: 4 becomes "(4.0)".
  g.rating_value = 4;
  EXPECT_EQ(g.GetRatingValueShowString(), "(4.0)");
  EXPECT_EQ(g.GetRatingCountShowString(), "");
  g.rating_count = "1234";
  EXPECT_EQ(g.GetRatingCountShowString(), "(1234)");
  EXPECT_EQ(g.GetInstallCountShowString(), "");
  // Only the lower end of a range is shown, without its leading blank: " 10,000 - 50,000" gives
  // "(10,000)". Text without a range, such as "500+", is kept whole.
  g.install = " 10,000 - 50,000";
  EXPECT_EQ(g.GetInstallCountShowString(), "(10,000)");
  g.install = "500+";
  EXPECT_EQ(g.GetInstallCountShowString(), "(500+)");
  // No price was ever set on this game, and an empty price counts as free.
  EXPECT_TRUE(g.IsFreeDownload());
}

}  // namespace
}  // namespace promotion_test
