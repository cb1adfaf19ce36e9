// Prizes handed out: currency packs credit without sound, vehicles unlock from the garage's list or else from all
// records, and the menus are told to refresh only when asked.
#include "rewards/grant/RewardGrant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/NotificationCenter.h"
#include "engine/testing/RuntimeFixture.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/widget/UpperLinks.h"

namespace {

// Hears the two refresh messages, in order.
class RefreshProbe : public engine::Behaviour {
  ENGINE_TYPE(RefreshProbe, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) {
    t.Method("FreashPage", &RefreshProbe::FreashPage);
    t.Method("PurchaseRewardEvent", &RefreshProbe::PurchaseRewardEvent);
  }
  std::vector<std::string> heard;
  void FreashPage() { heard.push_back("FreashPage"); }
  void PurchaseRewardEvent() { heard.push_back("PurchaseRewardEvent"); }
};
ENGINE_TEST_TYPE(RefreshProbe)

class RewardGrantTest : public engine::testing::RuntimeFixture {
 protected:
  RewardGrantTest() {
    AnalyticsEvent::sink = [this](const std::string& name) { events.push_back(name); };
  }
  ~RewardGrantTest() override {
    AnalyticsEvent::sink = nullptr;
    UpperLinks::Get().garageCars = nullptr;
  }
  static std::shared_ptr<UnLockItemData> Item(const char* key) {
    return DataStoreExtensions::TryGetCustom<UnLockItemData>(key);
  }
  static std::shared_ptr<CarData> Car(const char* key) { return DataStoreExtensions::TryGetCustom<CarData>(key); }
  RefreshProbe* Probe() {
    auto* probe = engine::GameObject::Create("Menus")->AddComponent<RefreshProbe>();
    NotificationCenter::DefaultCenter()->AddObserver(probe, "FreashPage");
    NotificationCenter::DefaultCenter()->AddObserver(probe, "PurchaseRewardEvent");
    return probe;
  }
  std::vector<std::string> events;
};

TEST_F(RewardGrantTest, CurrencyPacksCreditTheirOwnCurrencyAndReportIt) {
  struct Case {
    const char* item;
    int coins, gold, keys;
    const char* event;
  };
  // Gold packs carry key prices and coin packs gold prices: only the pack's own currency is credited.
  const Case cases[] = {
      {"LotteryRewardCoin6", 500, 0, 0, "Lottery_Coin_Package_500_Success"},
      {"goldPackUnlock1", 0, 10, 0, "Lottery_Gold_Package_10_Success"},
      {"tokenKeyPackUnlock2", 0, 0, 3, "Lottery_Keys_Package_3_Success"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    auto user = Main::Sington()->GetUserData();
    const int coins = user->money(), gold = user->gold(), keys = user->tokenKey();
    events.clear();
    RewardGrant::RewardItem(nullptr, Item(c.item), "Lottery", false);
    EXPECT_EQ(user->money() - coins, c.coins);
    EXPECT_EQ(user->gold() - gold, c.gold);
    EXPECT_EQ(user->tokenKey() - keys, c.keys);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], c.event);
  }
}

TEST_F(RewardGrantTest, AVehicleMissingFromTheGaragesListIsFoundAmongAllRecords) {
  // The garage lists only the trucks; the prize is a plane.
  UpperLinks::Get().garageCars = [] { return std::vector<std::shared_ptr<CarData>>{Car("Truck1"), Car("Truck2")}; };
  ASSERT_FALSE(Car("Plane3")->isunlock());
  RewardGrant::RewardItem(nullptr, Item("Plane3_Unlock"), "Level", false);
  EXPECT_TRUE(Car("Plane3")->isunlock());
  const auto all = DataStoreExtensions::GetKeysList<CarData>();
  const auto index = std::find(all.begin(), all.end(), "Plane3") - all.begin();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "Level_Vehicle_Index_" + std::to_string(index) + "_Success");

  // In the garage's own list, the index is the list's.
  events.clear();
  RewardGrant::RewardItem(nullptr, Item("Truck2_Unlock"), "Level", false);
  EXPECT_TRUE(Car("Truck2")->isunlock());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "Level_Vehicle_Index_1_Success");
}

TEST_F(RewardGrantTest, APrizeThatMatchesNothingGrantsNothingButStillRefreshesWhenAsked) {
  RefreshProbe* probe = Probe();
  const int coins = Main::Sington()->GetUserData()->money();
  // No vehicle has the gift item; an empty prize and a missing item grant nothing either.
  for (const char* key : {"carUnlock_gift", "IgnoreNullUnlockItem", "carPaintUnlock"})
    RewardGrant::RewardItem(probe, Item(key), "Lottery", true);
  RewardGrant::RewardItem(probe, nullptr, "Lottery", false);
  EXPECT_EQ(Main::Sington()->GetUserData()->money(), coins);
  EXPECT_TRUE(events.empty());
  const std::vector<std::string> expected = {"FreashPage", "PurchaseRewardEvent", "FreashPage", "PurchaseRewardEvent",
                                             "FreashPage", "PurchaseRewardEvent"};
  EXPECT_EQ(probe->heard, expected);
}

TEST_F(RewardGrantTest, AnUnlockedVehicleSellsAUnitOfItsLimitedStock) {
  auto car = std::make_shared<CarData>();
  RewardGrant::CarReward(nullptr, car);  // keyless: ignored
  EXPECT_FALSE(car->isunlock());
  auto gift = Item("carUnlock_gift");
  ASSERT_EQ(gift->goodCount(), 1);
  auto smallCar = Car("SmallCar6");
  smallCar->unLockItem(gift);
  RewardGrant::CarReward(nullptr, smallCar);
  EXPECT_TRUE(smallCar->isunlock());
  EXPECT_EQ(Item("carUnlock_gift")->goodCount(), 0);
}

}  // namespace
