// The house-advert news panel (the facade never has a pre-loaded house advert, so a default press opens more games)
// and the promotion test panel's controls.
#include <gtest/gtest.h>

#include "engine/testing/RuntimeFixture.h"
#include "promotion/library/VorbelManagers.h"
#include "promotion/panels/InterstitalHouseAdPanel.h"
#include "promotion/panels/InterstitalHouseAdPanelButton.h"
#include "promotion/panels/VorbelDemo.h"
#include "services/ads/SDKManager.h"
#include "services/analytics/AnalyticsEvent.h"

namespace {

// Catches the analytics events in a list and wires a panel with one object for each state, so a
// test can read from activeSelf what the panel shows.
class NewsPanel : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    // Called for its effect alone, so the instance is there before the panel is created.
    SDKManager::Instance();
    AnalyticsEvent::sink = [this](const std::string& name) { events.push_back(name); };
    auto* object = engine::GameObject::Create("news");
    object->SetActive(false);  // wired before it wakes, as a template is
    panel = object->AddComponent<InterstitalHouseAdPanel>();
    root = engine::GameObject::Create("root");
    ready = engine::GameObject::Create("ready");
    notReady = engine::GameObject::Create("notReady");
    panel->itemRoot = root;
    panel->newGameReadyItems = {ready};
    panel->newGameNoReadyItems = {notReady};
    panel->analyticsKeyWord = "Garage";
    // Wakes the panel only now, when its root, item lists and keyword are set.
    object->SetActive(true);
  }
  // The sink is static and its lambda holds this fixture, so leaving it set would let a later
  // event write into a destroyed object.
  void TearDown() override { AnalyticsEvent::sink = nullptr; }
  // True if any event so far contains the text, wherever it stands in the name. Events are not
  // cleared between checks.
  bool Sent(const std::string& part) {
    return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.find(part) != std::string::npos; });
  }
  InterstitalHouseAdPanel* panel = nullptr;
  engine::GameObject *root = nullptr, *ready = nullptr, *notReady = nullptr;
  std::vector<std::string> events;
};

// The root object starts active and is switched off by the panel's first frame. The press must
// then leave it off and send no event of the panel's own, with the publisher page in the log as
// proof that the press went elsewhere.
TEST_F(NewsPanel, ADefaultPressOpensMoreGamesAndThePanelStaysClosed) {
  Step();
  EXPECT_FALSE(root->activeSelf());  // hidden on its first frame
  auto* button = engine::GameObject::Create("press")->AddComponent<InterstitalHouseAdPanelButton>();
  button->HandleRelease();
  // Nothing is listed (no server): more games falls back to the publisher's page.
  EXPECT_TRUE(Log().Contains("Publisher Page:"));
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(Sent("HouseAdNewsPanel"));
}

// Show comes before the panel's first frame, the very frame that hides the root in the test above.
// The request to open must survive it, so the root is checked after the step.
TEST_F(NewsPanel, WithoutTheHandOverItOpensWithItsNotReadyItemsAndReportsTheFalseFlag) {
  bool closed = false;
  InterstitalHouseAdPanel::Show("", [&] { closed = true; }, false, false);  // before its first frame
  Step();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_FALSE(ready->activeSelf());
  EXPECT_TRUE(notReady->activeSelf());
  EXPECT_EQ(panel->analyticsKeyWord, "Garage");  // an empty keyword keeps the panel's
  // The event text runs together without separators: the kept keyword, the flag written as False
  // with a capital, and an empty game link at the end.
  EXPECT_TRUE(Sent("HouseAdNewsPanel_Garageready:FalseGameLink:"));

  panel->OnClickNewGame();  // no link: logged, the tap still reported
  EXPECT_TRUE(Log().Contains("New Game Panel Game Link : is empty . Should not have this event --> Time "));
  EXPECT_TRUE(Sent("Garage_OnClickNewGame:"));
  // Closing both hides the root and runs the callback given to Show, so each is checked.
  panel->CloseNewGamesPanel();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_TRUE(closed);
}

// The step after Destroy lets the removal take effect before Show looks for a panel.
TEST_F(NewsPanel, ShowWithoutAPanelIsLoggedAndDropped) {
  engine::Destroy(panel->gameObject());
  Step();
  InterstitalHouseAdPanel::Show("Menu", nullptr, false, false);
  EXPECT_TRUE(Log().Contains("Null InterstitalHouseAdPanel", engine::LogLevel::Error));
}

// Starts with none of the panel's controls set, and each test adds just those it needs.
class PromotionTestPanel : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    demo = engine::GameObject::Create("demo")->AddComponent<Vorbel::VorbelDemo>();
    Step();
  }
  // The change handlers take the drop-down itself and not a text, so a test builds one with the
  // wanted choice already made.
  DropDownItem* Menu(const std::vector<std::string>& items, const std::string& chosen) {
    auto* menu = engine::GameObject::Create("menu")->AddComponent<DropDownItem>();
    menu->Init(items, chosen);
    return menu;
  }
  // Counts the log entries that begin with the text; a match further inside an entry does not
  // count. A number is needed because each start of the manager logs the same line again.
  int Lines(const std::string& start) {
    int n = 0;
    for (const auto& e : Log().Entries()) n += e.text.rfind(start, 0) == 0;
    return n;
  }
  Vorbel::VorbelDemo* demo = nullptr;
};

// Each start of the manager logs one flag request, so the count goes 1, 2, 3: the first start, the
// change of platform and the change of bundle. Reading platform and bundle back shows that the new
// start used the new values.
TEST_F(PromotionTestPanel, UnsetControlsAreSkippedAndAnotherPlatformStartsTheManagerAgain) {
  Advance(1.2f);  // the controls' set-up, a second after the first frame, with none set
  ASSERT_TRUE(demo->manager);
  EXPECT_EQ(Lines("RequestPromotFlagFromServer:"), 1);
  demo->ChangePlatform(Menu({"Android", "IOS"}, "IOS"));
  EXPECT_EQ(demo->manager->platform(), Vorbel::PromotPlatformType::IOS);
  EXPECT_EQ(Lines("RequestPromotFlagFromServer:"), 2);
  demo->ChangeBundle("city.worksite.other");
  EXPECT_EQ(demo->manager->bundle(), "city.worksite.other");
  EXPECT_EQ(Lines("RequestPromotFlagFromServer:"), 3);
}

// Huge names no banner size, so the handler logs the failed parse and leaves the size that the
// fresh request came with. The position is changed afterwards to show that the failure does not
// block later changes.
TEST_F(PromotionTestPanel, ABannerSizeThatIsNoSizeLeavesTheRequestAsItWas) {
  demo->bannerAdItem = engine::Ref<SDKBannerAdComponent>(
      engine::GameObject::Create("request")->AddComponent<SDKBannerAdComponent>());
  demo->ChangeBannerType(Menu({"Huge"}, "Huge"));
  EXPECT_EQ(demo->bannerAdItem->ShowOption.Size, PromotBannerType::SmartBanner);
  EXPECT_TRUE(Log().Contains("Parse Value(Huge) to  EnumType(PromotBannerType) Exception :", engine::LogLevel::Error));
  demo->ChangeBannerPosition(Menu({"TOP", "BOTTOM"}, "BOTTOM"));
  EXPECT_EQ(demo->bannerAdItem->ShowOption.Position, AdBannerPosition::BOTTOM);
}

// The second AddBundle finds the same text still in the input and must not list it twice. The
// chosen value stays on the old bundle, since adding one does not select it.
TEST_F(PromotionTestPanel, AnAddedBundleJoinsTheMenuOnceKeepingTheChoice) {
  demo->bundleDrowDown = engine::Ref<DropDownItem>(Menu({"city.worksite.game"}, "city.worksite.game"));
  auto* input = engine::GameObject::Create("input")->AddComponent<engine::InputField>();
  input->SetText("city.worksite.new");
  demo->bundleInput = engine::Ref<engine::InputField>(input);
  demo->AddBundle();
  demo->AddBundle();
  EXPECT_EQ(demo->bundleDrowDown->itemList, (std::vector<std::string>{"city.worksite.game", "city.worksite.new"}));
  EXPECT_EQ(demo->bundleDrowDown->Value(), "city.worksite.game");
}

}  // namespace
