// The prize handler: the prize table loaded onto the wheel, and each kind of prize paid its own way.
#include "rewards/lottery/LotteryReward.h"

#include <gtest/gtest.h>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "rewards/DailyBonusControl.h"
#include "rewards/DailyLotteryReward.h"
#include "rewards/lottery/LotteryWheelControl.h"
#include "rewards/lottery/LotteryWheelElement.h"
#include "ui/widget/UpperLinks.h"

namespace {

// The fixture joins the three parts a prize passes through. SpinTo starts the wheel on a chosen
// cell, the wheel raises its reward event when it stops, and the handler either opens the claim
// dialog or raises one of its own events. For prizes shown in the dialog, OnClaim then sets off
// the payment. From the spin's start to that payment no other paid spin may begin, which the last
// test follows through the payment routes.
class LotteryRewardTest : public engine::testing::RuntimeFixture {
 protected:
  // A wheel, its prize handler and a claim dialog; started, so the prizes are loaded.
  void SetUp() override {
    auto* root = engine::GameObject::Create("Panel");
    auto* turning = engine::GameObject::Create("Rotation");
    turning->transform()->SetParent(root->transform(), false);
    auto* prefab = engine::GameObject::Create("Cell");
    prefab->transform()->SetParent(turning->transform(), false);
    wheel = root->AddComponent<LotteryWheelControl>();
    // The turning object is both what rotates and the parent of the cells, so the cells travel
    // with it.
    wheel->rotationRoot = wheel->itemsParent = engine::Ref<engine::Transform>(turning->transform());
    wheel->itemPrefab = engine::Ref<LotteryBaseElement>(prefab->AddComponent<LotteryWheelElement>());
    auto* dialogObject = engine::GameObject::Create("Dialog");
    dialog = dialogObject->AddComponent<LotteryItemClaimDialog>();
    reward = root->AddComponent<LotteryReward>();
    reward->lottery = engine::Ref<LotteryBaseControl>(wheel);
    reward->claimDialog = engine::Ref<LotteryItemClaimDialog>(dialog);
    // Both events write into one list, so a test can check their order as well as their number.
    reward->emptyRewardAction.AddListener([this] { events.push_back("empty"); });
    reward->autoLotteryChangceRewardAction.AddListener([this] { events.push_back("again"); });
    // This is the only link the fixture makes from the wheel to the handler; without it a spin
    // would end and no prize would be handled.
    wheel->callbackEvents.rewardItemEvent.AddListener([this](LotteryBaseElement* e) { reward->OnReward(e); });
    // With the first-spin flag cleared, a spin without a forced index is drawn by weight and does
    // not go to the forced first cell.
    engine::Preferences::SetInt("isFirstLottery", 0);
    Step();
  }
  // Spins onto the cell of that prize row.
  void SpinTo(const char* row) {
    // The cell is found by its row key and its index is forced, so the weights play no part. If no
    // cell has the key, no spin starts and only the time passes.
    for (size_t i = 0; i < wheel->items.size(); ++i)
      if (wheel->items[i]->data->key == row) wheel->StartAction(static_cast<int>(i));
    Advance(wheel->duration + 0.1f);
  }
  static int Coins() { return Main::Sington()->GetUserData()->money(); }

  LotteryWheelControl* wheel = nullptr;
  LotteryReward* reward = nullptr;
  LotteryItemClaimDialog* dialog = nullptr;
  std::vector<std::string> events;
};

TEST_F(LotteryRewardTest, TheWheelShowsThePlacedRowsInTheirOrder) {
  ASSERT_EQ(wheel->items.size(), 12u) << "rows with a negative place stay off the wheel";
  EXPECT_EQ(wheel->items[0]->data->key, "Lottery1");
  EXPECT_EQ(wheel->items[11]->data->key, "Lottery12");
  // A cell without a sprite yields an empty name, so the test fails with a readable mismatch and
  // does not dereference null.
  EXPECT_EQ(wheel->items[5]->data->iconSprite ? wheel->items[5]->data->iconSprite->name() : "", "LotteryCoin6");
}

TEST_F(LotteryRewardTest, CoinsArePaidAfterTheClaimAndTheFlight) {
  const int coins = Coins();
  SpinTo("Lottery6");
  EXPECT_TRUE(dialog->gameObject()->activeSelf());
  EXPECT_TRUE(reward->prizePending()) << "no paid spin until the prize is handled";
  // While the dialog is open the balance must not have moved; only the claim pays.
  EXPECT_EQ(Coins(), coins);
  dialog->OnClaim();
  EXPECT_EQ(Coins(), coins + 500) << "no flight authored: credited at once";
  EXPECT_FALSE(reward->prizePending());
}

TEST_F(LotteryRewardTest, AGoldPackPaysItsCoinAmountAsGold) {
  auto pack = std::make_shared<UnLockItemData>();
  // The count is -1 because 0 would mark the pack as given away and the wheel would not offer it.
  // Coin is 5 and gold is 0, so a gain of 5 gold can only come from the coin field, with the item
  // type choosing the currency.
  pack->Key = "GoldPrize";
  pack->itemType(DataStoreExtensions::TryGetCustom<ItemTypeData>("GoldPack"));
  pack->goodCount(-1);
  pack->coin(5);
  pack->gold(0);
  wheel->items[0]->data->unLockItem = pack;
  auto user = Main::Sington()->GetUserData();
  const int coins = user->money(), gold = user->gold();
  SpinTo("Lottery1");
  dialog->OnClaim();
  EXPECT_EQ(user->gold(), gold + 5) << "the pack's coin amount, as gold";
  EXPECT_EQ(user->money(), coins);
}

TEST_F(LotteryRewardTest, TheEmptyPrizeAndTheExtraSpinOnlyRaiseTheirEvents) {
  const int coins = Coins();
  // Neither prize opens the dialog, so the second spin can start without a claim in between.
  SpinTo("Lottery10");
  SpinTo("Lottery9");
  EXPECT_EQ(events, (std::vector<std::string>{"empty", "again"}));
  EXPECT_FALSE(dialog->gameObject()->activeSelf());
  EXPECT_EQ(Coins(), coins);
}

TEST_F(LotteryRewardTest, AVehicleWithoutARewardTipToShowIsGrantedAtOnceNotLost) {
  SpinTo("Lottery11");
  // The car is looked up again on each call, so the check after the claim reads the stored state
  // and not an older copy.
  auto car = [] { return DataStoreExtensions::TryGetCustom<CarData>("SmallCar6"); };
  ASSERT_FALSE(car()->isunlock());
  dialog->OnClaim();  // this scene has no widget stack for the tip
  EXPECT_TRUE(Log().Contains("The items tip cannot be opened"));
  EXPECT_TRUE(car()->isunlock());
  // The grant takes the gift out of stock, and a count of 0 is what makes the wheel turn to the
  // backup.
  EXPECT_EQ(DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock_gift")->goodCount(), 0);
  // Given away, the prize falls back to its backup coins on the reloaded wheel.
  EXPECT_EQ(wheel->items[10]->data->unLockItem->Key, "LotteryRewardCoin8");
}

TEST_F(LotteryRewardTest, TheFreeSpinIsOfferedUntilItIsUsed) {
  // The offer joins after SetUp has run its frame, so it needs a Step of its own once its fields
  // are set.
  auto* offer = reward->gameObject()->AddComponent<DailyLotteryReward>();
  auto* free = engine::GameObject::Create("FreeSpin");
  offer->normalButton = engine::Ref<engine::GameObject>(free);
  offer->lotteryReward = engine::Ref<LotteryReward>(reward);
  Step();
  EXPECT_TRUE(free->activeSelf());
  offer->DailyNormalSpinButtonClick();
  EXPECT_TRUE(wheel->inAction());
  offer->DailyNormalSpinButtonClick();  // while it spins: nothing
  Advance(2.1f);
  offer->FinishSpinAction();
  Step();
  EXPECT_FALSE(free->activeSelf());
  EXPECT_FALSE(DailyLotteryReward::IsLotteryAvailable()) << "no advert ready";
}

// The paid spins go through the menus' unlock panel, offered by the offer's payment route; no payment can be taken
// for a spin that cannot start: from a spin's start until its prize is handled the routes are greyed.
TEST_F(LotteryRewardTest, PaidSpinsAreOfferedByTheirRouteAndGreyedFromASpinsStartUntilItsPrize) {
  // The links are shared by the whole program, and the functions set below capture locals of this
  // test. The destructor puts the saved links back on each way out, including the early return of
  // a failed ASSERT.
  struct Restore {
    UpperLinks saved = UpperLinks::Get();
    ~Restore() { UpperLinks::Get() = saved; }
  } restore;
  std::vector<std::pair<std::string, bool>> routes;
  std::function<void()> paid;
  std::string keyword;
  // Each call appends, so routes.back() is the latest state offered to the panel. The success
  // callback is kept, and calling it later plays the part of a completed payment.
  UpperLinks::Get().setUnlockPanelRoutes = [&](engine::Component*, const std::string& type, std::function<void()> s,
                                               bool available) {
    routes.emplace_back(type, available);
    paid = std::move(s);
  };
  UpperLinks::Get().prepareUnlockPanel = [&](engine::Component*, const std::string& k, std::function<void()>) {
    keyword = k;
  };
  // The expression gives a valid day that is never today: day 200 gives 201, and day 366 gives 1.
  // A stored day other than today means the free spin is gone but was not used today.
  engine::Preferences::SetInt("UsedNormalLottery_Day", DailyBonusControl::TodayDay() % 366 + 1);  // used before
  auto* offer = reward->gameObject()->AddComponent<DailyLotteryReward>();
  offer->lotteryReward = engine::Ref<LotteryReward>(reward);
  offer->additionSpinButtons = engine::Ref<engine::Component>(dialog);  // any component stands for the panel
  offer->analyticsKeyWord = "Lottery";
  offer->priceTypes = UnlockTypeDataKeys::CoinAndWatchAd;
  // A paid spin forces no index, so the weights have to steer it. With 1 on Lottery6 and 0
  // elsewhere the draw can only end on that coin prize, which opens the dialog.
  for (const auto& cell : wheel->items) cell->data->probability = cell->data->key == "Lottery6" ? 1.0f : 0.0f;
  Step();
  EXPECT_EQ(keyword, "Lottery");
  // These two checks must stop the test: back() on an empty vector is undefined, and calling an
  // empty std::function throws.
  ASSERT_FALSE(routes.empty());
  EXPECT_EQ(routes.back(), std::make_pair(std::string("CoinAndWatchAd"), true)) << "the free spin is used: paid";
  ASSERT_TRUE(paid);
  paid();  // a payment went through
  EXPECT_TRUE(wheel->inAction());
  EXPECT_FALSE(routes.back().second) << "greyed from the spin's start";
  Advance(wheel->duration + 0.1f);
  ASSERT_TRUE(dialog->gameObject()->activeSelf());
  EXPECT_FALSE(routes.back().second) << "still greyed while the prize waits for its claim";
  dialog->OnClaim();
  EXPECT_TRUE(routes.back().second) << "usable again once the prize is paid";
}

}  // namespace
