// The garage's top bar and shop: the daily and settings buttons toggle their panels and marks, the settings flag,
// the daily red point's delay, a second top bar, and the key pack cells with their prices, purchase, question and
// the cells that have no record or background.
#include <gtest/gtest.h>

#include "core/hub/Main.h"
#include "engine/runtime/Preferences.h"
#include "engine/scene/Template.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "hud/panels/ShopPanel.h"
#include "tests/hud/panels/GarageFixture.h"
#include "ui/widget/CompositieWidget.h"
#include "ui/widget/UpperLinks.h"

namespace panels_test {
namespace {

// Clicks on the authored top bar and on the shop's cells are followed to the widget stack, the
// button marks, the red points, the preferences and the user's money. A click runs the button's
// onClick, which pushes or pops a panel, and the mark then goes with the panel on top. The top bar
// tests let time pass between two clicks so that the panel's show or hide can finish. The shop
// tests reach the cells through the cash button, as the shop is one tab of a composite widget.
class TopBar : public GarageFixture {};

TEST_F(TopBar, TheDailyButtonOpensItsPanelAndMarksItselfAndASecondClickClosesIt) {
  Click(bar->dailyButton.Get());
  ASSERT_NE(manager->GetTopWidget(), nullptr);
  EXPECT_EQ(manager->GetTopWidget()->m_id, WidgetName::DailyPanel);
  EXPECT_TRUE(bar->dailyButton->choosed);
  Advance(1);
  Click(bar->dailyButton.Get());
  EXPECT_EQ(manager->nowStackSize(), 0);
  EXPECT_FALSE(bar->dailyButton->choosed);
  EXPECT_TRUE(Log().Contains("Widget popped: DailyPanel, stack 0"));
}

TEST_F(TopBar, SettingsOverTheDailyPanelKeepItVisibleWithoutInputAndMoveTheMark) {
  Click(bar->dailyButton.Get());
  Widget* daily = manager->GetTopWidget();
  Advance(1);
  // Settings are stacked above the daily panel instead of replacing it. The lower panel stays
  // active in the scene but loses its input, so clicks cannot reach it.
  Click(bar->settingButton.Get());
  ASSERT_EQ(manager->nowStackSize(), 2);
  EXPECT_EQ(manager->GetTopWidget()->m_id, WidgetName::SettingPanel);
  EXPECT_TRUE(daily->gameObject()->activeSelf());
  EXPECT_FALSE(daily->CanvasGroup()->interactable);
  EXPECT_FALSE(bar->dailyButton->choosed);
  EXPECT_TRUE(bar->settingButton->choosed);
}

TEST_F(TopBar, TheFirstSettingsClickIsRememberedOnceAndPutsOutItsRedPoint) {
  EXPECT_EQ(engine::Preferences::GetInt("HaveClickSetting", 0), 0);
  // The red point is not there in the first frames; the bar gets a moment to light it before it is
  // read.
  Advance(0.3f);
  EXPECT_TRUE(bar->settingButton->isRedPointOn);
  // Three clicks open, close and open the panel. The flag stays 1 and the red point stays out
  // through all of them.
  for (int i = 0; i < 3; ++i) {
    Click(bar->settingButton.Get());
    Advance(1);
    EXPECT_EQ(engine::Preferences::GetInt("HaveClickSetting", 0), 1);
    EXPECT_FALSE(bar->settingButton->isRedPointOn);
  }
  // Both pushes report stack 1, which also shows that the second click had emptied the stack.
  EXPECT_EQ(Lines("Widget pushed: SettingPanel, stack 1"), 2) << "open, closed, open";
}

TEST_F(TopBar, APanelThatHidItselfWithoutAPopLeavesTheStackSoonAfterTheClick) {
  Click(bar->dailyButton.Get());
  manager->GetTopWidget()->Hide(false);  // its hide ran to the end, nobody popped it
  // The stale entry is still there 0.5 seconds after the click and gone at 0.7, and the button's
  // mark goes with it.
  Advance(0.5f);
  EXPECT_EQ(manager->nowStackSize(), 1);
  Advance(0.2f);
  EXPECT_EQ(manager->nowStackSize(), 0);
  EXPECT_FALSE(bar->dailyButton->choosed);
}

TEST_F(TopBar, TheDailyRedPointFollowsAClaimThreeSecondsLater) {
  bool claimed = false;
  // The hook refers to the local claimed, so changing the variable changes the answer. It has to
  // be reset at the end of the test, before the variable goes.
  UpperLinks::Get().hasGotAdsReward = [&] { return claimed; };
  bar->FreshDailyLightState();
  EXPECT_TRUE(bar->dailyButton->isRedPointOn);
  claimed = true;
  // FreshDailyLightState acts at once, while this call waits three seconds: the point is still lit
  // at 2.9 and out at 3.1.
  bar->FreshRedPointSymbol();
  Advance(2.9f);
  EXPECT_TRUE(bar->dailyButton->isRedPointOn);
  Advance(0.2f);
  EXPECT_FALSE(bar->dailyButton->isRedPointOn);
  UpperLinks::Get().hasGotAdsReward = nullptr;
}

TEST_F(TopBar, ASecondTopBarIsReportedAndTheFirstStaysTheScenes) {
  EXPECT_TRUE(UpperLinks::TopBarExists());
  engine::GameObject::Create("Second")->AddComponent<TopBarW>();
  EXPECT_TRUE(Log().Contains("Conflict TopBarW Items ", engine::LogLevel::Error));
  EXPECT_EQ(TopBarW::Instance(), bar);
  // With the first bar destroyed the second does not step into its place, so the links report no
  // top bar at all.
  engine::Destroy(bar->gameObject());
  Step();
  EXPECT_FALSE(UpperLinks::TopBarExists()) << "a destroyed top bar counts as none";
}

class Shop : public GarageFixture {
 protected:
  // Returns null when the top widget is not the composite or its current tab is not the shop. It
  // uses EXPECT because ASSERT cannot be used in a function that returns a value, so callers must
  // check the result themselves.
  ShopPanel* Open() {
    Click(bar->cashButton.Get());
    auto* shops = dynamic_cast<CompositieWidget*>(manager->GetTopWidget());
    EXPECT_NE(shops, nullptr);
    return shops ? dynamic_cast<ShopPanel*>(shops->currentElement.tabWidget.Get()) : nullptr;
  }
};

TEST_F(Shop, TheCashButtonOpensTheKeyPackCellsInRecordOrder) {
  ShopPanel* shop = Open();
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->cashButton.size(), 6u);
  // Cells count from 0 and their object names from 1, so index 2 is "cash3". The price is shown
  // with a thousands separator.
  BuyCashButton* third = shop->cashButton[2].Get();
  EXPECT_EQ(third->gameObject()->name(), "cash3");
  EXPECT_EQ(third->itemType, ItemTypeDataKeys::TokenKeyPack);
  EXPECT_EQ(third->priceText->text, "12,000");
  EXPECT_EQ(third->addCoinText->text, "5");
  EXPECT_TRUE(third->hotImage->gameObject()->activeSelf());
  EXPECT_FALSE(shop->cashButton[0]->hotImage->gameObject()->activeSelf());
  EXPECT_NE(third->iconImage->sprite, nullptr) << "the pack's icon from its path under Icon/";
}

TEST_F(Shop, AKeyPackIsBoughtWithCoinsOrAsksForMoreCash) {
  struct Case {
    int money;
    bool bought;
  };
  // The pack costs 12000 and holds 5 keys. With 11999 nothing changes and the question opens; with
  // 12000 the money falls to 0 and the keys rise from 3 to 8.
  for (const Case c : {Case{11999, false}, Case{12000, true}}) {
    // An open dialog is read below as the sign of a refused purchase, so each case starts without
    // one.
    InfoWindowsCtrl::ClearInfo();
    auto user = Main::Sington()->GetUserData();
    user->money(c.money);
    user->tokenKey(3);
    // In the second case the shop is still open from the first, and the cash button must bring it
    // up again, not close it.
    ShopPanel* shop = Open();
    ASSERT_NE(shop, nullptr);
    shop->cashButton[2]->ClickBuy();
    EXPECT_EQ(user->money(), c.bought ? 0 : c.money) << c.money;
    EXPECT_EQ(user->tokenKey(), c.bought ? 8 : 3) << c.money;
    InfoWindowsCtrl* question = InfoWindowsCtrl::Sington();
    EXPECT_EQ(question != nullptr, !c.bought) << c.money;
    if (question) {
      EXPECT_EQ(question->info->text, InfoWindowsCtrl::notenoughMoney);
      question->OnYes();  // "GoShop": the shop tab again, already on top
      EXPECT_EQ(manager->nowStackSize(), 1);
      EXPECT_TRUE(manager->CheckTopWidget(WidgetName::ShopPanle));
    }
  }
}

TEST_F(Shop, CellsBeyondTheRecordsAreHiddenAndCellsBeyondTheBackgroundsKeepTheirOwn) {
  ShopPanel* shop = Open();
  ASSERT_NE(shop, nullptr);
  // A copy of the sixth cell makes seven cells for six records, so the one at index 6 has nothing
  // to show.
  engine::GameObject* extra = engine::Instantiate(shop->cashButton[5]->gameObject(), shop->cashPanel->transform());
  // Leaves backgrounds for the cells 0 to 3 only.
  shop->cashIcon.resize(4);
  // Noted before the refresh, to compare with what the cell shows after it.
  auto ownBackground = shop->cashButton[4]->GetComponent<engine::Image>()->sprite;
  // The cell list was built before the copy existed, so it is collected again before FreshDate
  // fills the cells.
  shop->searchItems();
  ASSERT_EQ(shop->cashButton.size(), 7u);
  shop->FreshDate();
  EXPECT_FALSE(extra->activeSelf());
  EXPECT_TRUE(Log().Contains("Shop cell 6", engine::LogLevel::Error));
  EXPECT_TRUE(Log().Contains("Shop cell 4 (cash5) has no background", engine::LogLevel::Error));
  EXPECT_EQ(shop->cashButton[4]->GetComponent<engine::Image>()->sprite, ownBackground);
  EXPECT_EQ(shop->cashButton[4]->gameObject()->name(), "cash5") << "still filled";
}

}  // namespace
}  // namespace panels_test
