// The unlock panel: which routes a key shows, available or greyed; how prices read; paying with the exact balance
// (the success path in its order, a linked stock item sold with it); too little currency; the analytics keyword.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "menus/garage/UnlockTypePanel.h"

namespace menus_test {

// Drives the unlock panel through its public calls and reads back its roots, texts, log and
// callbacks. SetUp gives the panel a separate object for each root and price text, and Shown folds
// the on and off state of the roots into one string that a test can compare whole. The purchase
// tests also change the player's balance and the shared store items, so they set the amounts they
// depend on before they buy.
class UnlockPanel : public engine::testing::RuntimeFixture {
 protected:
  void SetUp() override {
    panel = engine::GameObject::Create("Panel")->AddComponent<UnlockTypePanel>();
    // The list holds the addresses of the panel's fields, so the loop assigns a new object to each
    // field itself.
    for (auto* slot :
         {&panel->unlockTypesRoot, &panel->unlockTypeMaskRoot, &panel->coinUnlockRoot, &panel->coinUnlockMaskRoot,
          &panel->watchUnlockRoot, &panel->watchUnlockMaskRoot, &panel->goldUnlockRoot, &panel->goldUnlockMaskRoot,
          &panel->tokenKeyUnlockRoot, &panel->tokenKeyUnlockMaskRoot})
      *slot = engine::GameObject::Create("Root");
    panel->coinPriceText = engine::GameObject::Create("Coin")->AddComponent<engine::Text>();
    panel->goldPriceText = engine::GameObject::Create("Gold")->AddComponent<engine::Text>();
    panel->tokenKeyPriceText = engine::GameObject::Create("Keys")->AddComponent<engine::Text>();
  }
  // Which of the ten roots are on, in the order: routes, greyed, coin, coin greyed, advert, advert greyed, gold,
  // gold greyed, keys, keys greyed.
  std::string Shown() const {
    std::string s;
    // This order fixes the meaning of each digit in the expected strings; changing it means
    // rewriting them all.
    for (auto* slot :
         {&panel->unlockTypesRoot, &panel->unlockTypeMaskRoot, &panel->coinUnlockRoot, &panel->coinUnlockMaskRoot,
          &panel->watchUnlockRoot, &panel->watchUnlockMaskRoot, &panel->goldUnlockRoot, &panel->goldUnlockMaskRoot,
          &panel->tokenKeyUnlockRoot, &panel->tokenKeyUnlockMaskRoot})
      s += (*slot)->activeSelf() ? '1' : '0';
    return s;
  }
  UnlockTypePanel* panel = nullptr;
};

TEST_F(UnlockPanel, RoutesByCaseSensitiveSubstringOfTheKey) {
  struct Case {
    const char* key;
    bool available;
    const char* shown;
  };
  // GoldAndCoin, available, reads 1010001000: the routes root, coin and gold, whatever the order
  // of the words in the key. Lower-case coin matches no route, so only the routes root is on.
  for (const Case& c : {Case{"", true, "1010101010"}, Case{"CoinAndWatchAd", false, "0101010000"},
                        Case{"GoldAndCoin", true, "1010001000"}, Case{"coin", true, "1000000000"},
                        Case{"Lottery", true, "1000000000"}, Case{"TokenKey", false, "0100000001"}}) {
    // One panel serves all the cases, so each call must also switch off what the case before left
    // on.
    panel->SetUnlockType(std::string(c.key), c.available);
    EXPECT_EQ(Shown(), c.shown) << c.key << (c.available ? " available" : " greyed");
  }
}

TEST_F(UnlockPanel, CoinPricesAreGroupedByThousandsGoldAndKeysPlain) {
  struct Case {
    int price;
    const char* coins;
    const char* plain;
  };
  // 999 and 1000 sit on either side of the first separator, and 1234567 needs two.
  for (const Case& c : {Case{999, "999", "999"}, Case{1000, "1,000", "1000"}, Case{12000, "12,000", "12000"},
                        Case{1234567, "1,234,567", "1234567"}}) {
    panel->unLockItem->coin(c.price);
    panel->unLockItem->gold(c.price);
    panel->unLockItem->tokenKey(c.price);
    panel->UpdatePriceTexts();
    EXPECT_EQ(panel->coinPriceText->text, c.coins);
    EXPECT_EQ(panel->goldPriceText->text, c.plain);
    EXPECT_EQ(panel->tokenKeyPriceText->text, c.plain);
  }
}

TEST_F(UnlockPanel, TheExactBalancePaysAndTheSuccessPathRunsInOrder) {
  auto item = DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock3");
  auto linked = DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock4");
  ASSERT_TRUE(item && linked);
  // Starting both at 2 lets a sale show as 1, so a missed or doubled deduction would be noticed.
  item->goodCount(2);
  linked->goodCount(2);
  // The link is made by key: buying carUnlock3 also takes one from the stock of carUnlock4.
  item->firstPurchaseUnlock("carUnlock4");
  // The balance equals the price, so a check that demanded more than the price would refuse this
  // purchase.
  Main::Sington()->GetUserData()->money(item->coin());
  std::vector<std::string> order;
  panel->successAdditionAction.AddListener([&] { order.push_back("event"); });
  panel->SetUnlockType(
      item, [&] { order.push_back("success"); }, true, [&] { order.push_back("follow-up"); });
  panel->UnLockByCashBuy();
  EXPECT_EQ(Main::Sington()->GetUserData()->money(), 0);
  // The caller's success action comes first, then the panel's listeners, then the follow-up passed
  // as the last argument.
  EXPECT_EQ(order, (std::vector<std::string>{"success", "event", "follow-up"}));
  EXPECT_EQ(item->goodCount(), 1);
  EXPECT_EQ(DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock4")->goodCount(), 1)
      << "the linked item's stock goes with it";

  // A null item keeps the current one and replaces the actions; without a success action the path says so.
  panel->SetUnlockType(nullptr, nullptr, true, nullptr);
  EXPECT_EQ(panel->unLockItem, item);
  // Called directly, with no payment, to reach the success path while no success action is set.
  panel->UnlockSuccess();
  EXPECT_TRUE(Log().Contains("Success Callback is null"));
}

TEST_F(UnlockPanel, TooLittleCurrencyShowsItsNoticeAndChangesNothing) {
  auto item = DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock3");
  ASSERT_TRUE(item);
  auto user = Main::Sington()->GetUserData();
  // One coin below the price, the nearest balance that must still be refused.
  user->money(item->coin() - 1);
  user->gold(0);
  bool unlocked = false;
  panel->SetUnlockType(
      item, [&] { unlocked = true; }, true, nullptr);
  struct Case {
    // Lambdas without captures convert to plain function pointers, which lets each row carry its
    // own route.
    void (*route)(UnlockTypePanel*);
    const char* notice;
  };
  const Case cases[] = {{[](UnlockTypePanel* p) { p->UnLockByCashBuy(); }, InfoWindowsCtrl::notenoughMoney},
                        {[](UnlockTypePanel* p) { p->UnLockByTokenKeyBuy(); }, InfoWindowsCtrl::notEnoughGold}};
  for (const Case& c : cases) {
    // Prices the item one key above what the player holds, so the key route falls short whatever
    // the starting balance is.
    item->tokenKey(user->tokenKey() + 1);
    c.route(panel);
    InfoWindowsCtrl* dialog = InfoWindowsCtrl::Sington();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->info->text, c.notice);
    // No top bar in this scene: the notice is an OK notice on the panel itself.
    EXPECT_EQ(dialog->messTarget.Get(), panel->gameObject());
    EXPECT_EQ(dialog->messFunction, "");
  }
  // Checked after both routes, so neither may have run the success action or touched the coins.
  EXPECT_FALSE(unlocked);
  EXPECT_EQ(user->money(), item->coin() - 1);
}

TEST_F(UnlockPanel, AnalyticsActionsReadTheKeywordWhenTheyRun) {
  std::vector<std::string> events;
  // The hook is static and this lambda refers to the local events vector, so it must be cleared
  // before the test ends or a later call would use a dead reference.
  UnlockTypePanel::logUnlockEvent = [&](bool success, const std::string& type, const std::string& route) {
    events.push_back(std::string(success ? "success " : "click ") + type + " " + route);
  };
  panel->SetUnlockAnalyticsAction("Vehicle");
  // Changed after the actions were built with Vehicle; the events must still say Paint, which
  // shows that the keyword is looked up at call time and not stored in the actions.
  panel->analyticsKeyWord = "Paint";
  panel->coinClickAnalyticsAction();
  panel->watchAdSuccessAnalyticsAction();
  panel->SetUnlockAnalyticsAction("");
  // EXPECT, unlike ASSERT, carries on after a failure, so the reset of the static hook below is
  // still reached.
  EXPECT_FALSE(panel->goldClickAnalyticsAction);
  UnlockTypePanel::logUnlockEvent = nullptr;
  EXPECT_EQ(events, (std::vector<std::string>{"click Paint ByCoins", "success Paint ByWatch Ad"}));
}

}  // namespace menus_test
