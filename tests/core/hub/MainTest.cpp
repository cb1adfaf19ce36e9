// The game hub: the money gate with its currency flags and refusals, unlock-item stock chains and the shared level
// records.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>

#include "core/data/CarData.h"
#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "core/hub/NotificationCenter.h"
#include "engine/object/Find.h"
#include "engine/runtime/Preferences.h"
#include "engine/scene/Resources.h"
#include "engine/sound/AudioManager.h"
#include "engine/testing/RuntimeFixture.h"

namespace main_test {

// Counts the coin counter's pulse.
class CashPulse : public engine::Behaviour {
  ENGINE_TYPE(CashPulse, engine::Behaviour)
 public:
  // The notification centre delivers by method name, so DoCashScale has to be registered here.
  // Without the registration the pulse would be skipped silently and every expected pulse count of
  // 1 would fail.
  static void Reflect(engine::TypeInfo& t) { t.Method("DoCashScale", &CashPulse::DoCashScale); }
  void DoCashScale() { ++pulses; }
  int pulses = 0;
};
ENGINE_TEST_TYPE(CashPulse)

class MainTest : public engine::testing::RuntimeFixture {
 protected:
  // The observer is registered before a test body runs, so the first balance change is already
  // counted. The player record is the shared one for its key, which lets tests read new balances
  // from this pointer after each call on Main.
  void SetUp() override {
    pulse = engine::GameObject::Create("CashButton")->AddComponent<CashPulse>();
    NotificationCenter::DefaultCenter()->AddObserver(pulse, "DoCashScale");
    user = Main::Sington()->GetUserData();
    ASSERT_TRUE(user);
  }
  // Looks the achievement up on each call. Callers compare two readings, so the value the counter
  // starts from does not matter.
  static float CoinsEarnedCounter() {
    return DataStoreExtensions::TryGetCustom<AchievementData>("Achievement11")->nowValue();
  }
  CashPulse* pulse = nullptr;
  std::shared_ptr<UserDataData> user;
};

// One call of AdjustMoney and the complete state expected after it. Balances that should stay
// untouched are listed too, so a change to the wrong currency fails the row.
struct MoneyCase {
  const char* what;
  // Signed: a negative offset takes from the balance, a positive one adds to it.
  int offset;
  bool gold, tokenKey;
  bool accepted;
  int money, goldLeft, keys;  // balances afterwards; the asset starts with 2000, 80 and 3
  // Pulses caused by this call alone. In the rows below only an accepted coin change that is not a
  // credit pulses, and that includes a change of zero.
  int pulses;
  float earnedCounted;
};

class MoneyGate : public MainTest, public ::testing::WithParamInterface<MoneyCase> {};

// Checks the return value, all three balances, the pulse and the earned counter together, so a
// refused change that still left a side effect would show.
TEST_P(MoneyGate, ChangesTheSelectedBalanceOrNothing) {
  const MoneyCase& c = GetParam();
  // Must be read before the call, because the row holds the increase and not the total.
  const float earnedBefore = CoinsEarnedCounter();
  // The second argument asks for a sound and stays off here; sounds have their own test further
  // down.
  EXPECT_EQ(Main::AdjustMoney(c.offset, false, c.gold, c.tokenKey), c.accepted);
  EXPECT_EQ(user->money(), c.money);
  EXPECT_EQ(user->gold(), c.goldLeft);
  EXPECT_EQ(user->tokenKey(), c.keys);
  EXPECT_EQ(pulse->pulses, c.pulses);
  EXPECT_FLOAT_EQ(CoinsEarnedCounter() - earnedBefore, c.earnedCounted);
}

// The rows sit on the edges of each rule. For gold, 80 - 80 = 0 is accepted while 80 - 81 = -1 is
// refused and leaves 80. With both flags set, 3 + 5 = 8 goes to the token keys and gold keeps its
// 80. INT_MAX added to 2000 coins does not fit an int, and INT_MIN has no positive counterpart in
// an int, so code that negates an offset has to handle it.
INSTANTIATE_TEST_SUITE_P(
    Flags, MoneyGate,
    ::testing::Values(MoneyCase{"coin debit beyond the balance", -2001, false, false, false, 2000, 80, 3, 0, 0},
                      MoneyCase{"coin debit", -30, false, false, true, 1970, 80, 3, 1, 0},
                      MoneyCase{"coin credit counts as earned", 100, false, false, true, 2100, 80, 3, 0, 100},
                      MoneyCase{"zero coins still pulse", 0, false, false, true, 2000, 80, 3, 1, 0},
                      MoneyCase{"token keys win over gold", 5, true, true, true, 2000, 80, 8, 0, 0},
                      MoneyCase{"whole gold balance", -80, true, false, true, 2000, 0, 3, 0, 0},
                      MoneyCase{"gold debit beyond the balance", -81, true, false, false, 2000, 80, 3, 0, 0},
                      MoneyCase{"credit that would overflow", INT_MAX, false, false, false, 2000, 80, 3, 0, 0},
                      MoneyCase{"smallest offset", INT_MIN, false, false, false, 2000, 80, 3, 0, 0}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "coin
      // debit" becomes "coin_debit". The results must also differ from each other, which a new row
      // has to respect.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      // The cast above is needed because isalnum is undefined for a negative char value.
      return name;
    });

// Works on gold, so the limit is shown to hold for more than the coin balance of the table above.
TEST_F(MainTest, OverflowingCreditIsLoggedAndNotSaved) {
  const int start = user->gold();
  // One more than still fits: with 80 gold the offset is INT_MAX - 79 and the sum would be INT_MAX
  // + 1. The expression itself stays in range as long as the starting balance is at least 1.
  ASSERT_FALSE(Main::AdjustMoney(INT_MAX - start + 1, false, true, false));
  EXPECT_TRUE(Log().Contains("overflow", engine::LogLevel::Error));
  // Has to come before the accepted credit below, since that one changes the record and so saves
  // this key.
  EXPECT_FALSE(engine::Preferences::HasKey("UserData_gold"));
  // Up to the largest balance is still fine.
  EXPECT_TRUE(Main::AdjustMoney(INT_MAX - start, false, true, false));
  EXPECT_EQ(user->gold(), INT_MAX);
}

// The sound group is chosen by the currency that changes, and a sound needs both an accepted
// change and the sound argument.
TEST_F(MainTest, EachCurrencySoundsItsOwnGroupAndARefusalIsSilent) {
  auto* audio = engine::GameObject::Create("Audio")->AddComponent<engine::AudioManager>();
  auto clip = engine::Resources::Load<engine::AudioClip>("City/Sounds/Rain");
  // All groups share one clip, so only the group name can tell which currency sounded.
  for (const char* group : {"Keys", "GoldBuy", "Buy"}) {
    engine::SoundGroup g;
    g.name = group;
    g.variations.push_back(engine::SoundVariation{clip});
    audio->soundGroups.push_back(g);
  }
  // Joins the names of all sounding groups. If two played at once the result would be something
  // like "KeysBuy", so each comparison also proves that the other groups are silent.
  auto playing = [] {
    std::string s;
    for (const char* group : {"Keys", "GoldBuy", "Buy"})
      if (engine::AudioManager::IsSoundPlaying(group)) s += group;
    return s;
  };
  // Refused with sound requested, as 5000 exceeds the 2000 coins. The next call is the opposite
  // case, accepted without sound.
  EXPECT_FALSE(Main::AdjustMoney(-5000, true, false, false));
  EXPECT_TRUE(Main::AdjustMoney(10, false, false, false));
  EXPECT_EQ(playing(), "") << "neither a refusal nor a change without sound plays anything";
  // Both currency flags are set, so the sound must follow the same precedence as the balance: keys
  // before gold.
  EXPECT_TRUE(Main::AdjustMoney(5, true, true, true));
  EXPECT_EQ(playing(), "Keys");
  // Without this the key sound could still be playing and would be joined to the next result.
  engine::AudioManager::StopEverything();
  EXPECT_TRUE(Main::AdjustMoney(-30, true, false, false));
  EXPECT_EQ(playing(), "Buy");
  engine::AudioManager::StopEverything();
  // PayMoeny takes the price as a positive number, where AdjustMoney takes a negative offset for a
  // debit.
  EXPECT_TRUE(Main::PayMoeny(2, true, true, false));
  EXPECT_EQ(playing(), "GoldBuy");
}

// The item carries a price in each currency and the flags pick one. Starting from 3 keys and 2000
// coins, paying leaves 3 - 2 = 1 key and 2000 - 300 = 1700 coins.
TEST_F(MainTest, PaysAnUnlockItemInTheChosenCurrency) {
  auto item = DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock2");
  item->coin(300);
  item->gold(7);
  item->tokenKey(2);
  const int gold = user->gold();
  EXPECT_TRUE(Main::PayMoeny(item, false, false, true));
  EXPECT_EQ(user->tokenKey(), 1);
  EXPECT_TRUE(Main::PayMoeny(item, false, true, false));
  EXPECT_EQ(user->gold(), gold - 7);
  EXPECT_TRUE(Main::PayMoeny(item, false, false, false));
  EXPECT_EQ(user->money(), 1700);
  EXPECT_FALSE(Main::CheckEnoughtMoney(item, false, true)) << "one key left, two needed";
  // The payment makes the same check itself, so a caller that skips CheckEnoughtMoney still cannot
  // push the keys below zero.
  EXPECT_FALSE(Main::PayMoeny(item, false, false, true));
  EXPECT_EQ(user->tokenKey(), 1);
}

// SpendCash reverses the sign of its argument: spending -50 gives 2000 + 50 = 2050.
TEST_F(MainTest, SpendCashWithANegativeNumberCredits) {
  Main::Sington()->SpendCash(-50);
  EXPECT_EQ(user->money(), 2050);
  Main::Sington()->SpendCash(5000);
  EXPECT_EQ(user->money(), 2050) << "a debit beyond the balance is refused";
}

// firstPurchaseUnlock holds the key of another unlock item whose stock goes down with this one.
// One sale takes the first from 1 to 0 and the linked one from 3 to 2.
TEST_F(MainTest, SellingWalksTheLinkedStockChain) {
  auto first = DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock3");
  auto linked = DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock4");
  first->goodCount(1);
  first->firstPurchaseUnlock("carUnlock4");
  linked->goodCount(3);
  linked->firstPurchaseUnlock("");
  Main::SellUnlockItems(first);
  EXPECT_EQ(first->goodCount(), 0);
  EXPECT_EQ(DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock4")->goodCount(), 2);
  EXPECT_FALSE(Main::CheckUnlockItemsAvailable(first));

  // The first item is already at 0, so this sale logs an error and ends before the link is
  // followed. The linked stock therefore stays at 2.
  Main::SellUnlockItems(first);
  EXPECT_TRUE(
      Log().Contains("carUnlock3 --> Good have been sell out. Shouldn't be selled again", engine::LogLevel::Error));
  EXPECT_EQ(DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock4")->goodCount(), 2);
}

// A stock of -1 means unlimited: selling does not count it down, and it still passes as available.
TEST_F(MainTest, UnlimitedStockStaysAndAMissingItemIsOnlyLogged) {
  auto unlimited = DataStoreExtensions::TryGetCustom<UnLockItemData>("carUnlock5");
  unlimited->goodCount(-1);
  Main::SellUnlockItems(unlimited);
  EXPECT_EQ(unlimited->goodCount(), -1);
  EXPECT_TRUE(Main::CheckUnlockItemsAvailable(unlimited));

  // The pointers are empty but typed, because the logged message names the record type that was
  // passed.
  Main::SellUnlockItems(std::shared_ptr<UnLockItemData>());
  EXPECT_TRUE(Log().Contains("UnLockItemData Item is null", engine::LogLevel::Error));
  Main::SellUnlockItems(std::shared_ptr<CarData>());
  EXPECT_TRUE(Log().Contains("CarData Item is null", engine::LogLevel::Error));
}

// Passing the car lowers the stock of the unlock item it refers to, here from 2 to 1.
TEST_F(MainTest, SellsTheUnlockItemOfARecord) {
  auto car = DataStoreExtensions::TryGetCustom<CarData>("Forklift2");
  ASSERT_TRUE(car && car->unLockItem());
  car->unLockItem()->goodCount(2);
  Main::SellUnlockItems(car);
  EXPECT_EQ(car->unLockItem()->goodCount(), 1);
}

// Lookup by number builds the key from the current mode, then finds the same record as lookup by
// key. Stars set through one pointer are therefore seen through the other.
TEST_F(MainTest, LevelLookupsShareOneObjectPerKey) {
  EXPECT_EQ(Main::GetNowModeLevelKey(3), "Forklift_Level3");
  auto a = Main::Sington()->GetNowModeLevelData(3);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Key, "Forklift_Level3");
  EXPECT_EQ(Main::Sington()->GetNowModeLevelData("Forklift_Level3"), a);
  a->nowStars(2);
  EXPECT_EQ(Main::Sington()->GetNowModeLevelData(3)->nowStars(), 2);
  EXPECT_EQ(Main::Sington()->GetNowModeLevelData("NoSuchLevel"), nullptr);
  EXPECT_EQ(Main::Sington()->GetNowModeLevelWaveData(3, 2), nullptr) << "forklift levels have no waves";
  EXPECT_EQ(Main::Sington()->GetShopData("cash1"), Main::Sington()->GetShopData("cash1")) << "one record per key";
}

TEST_F(MainTest, CareerWaveKeysAddTheWaveNumber) {
  auto career = Main::Sington()->GetModeData(ModeDataDataKeys::Mode_ForkliftCareer);
  // The mode has to be switched first, since the wave lookup takes its key prefix from the current
  // mode.
  ModeInfo::GetSington()->nowModeType(ModeDataDataKeys::Mode_ForkliftCareer);
  auto wave = Main::Sington()->GetNowModeLevelWaveData(1, 2);
  ASSERT_TRUE(wave) << "the asset has " << career->modeName() << "_Level1_Wave2";
  EXPECT_EQ(wave->Key, career->modeName() + "_Level1_Wave2");
}

TEST_F(MainTest, ADestroyedHubIsMadeAgain) {
  Main* first = Main::Sington();
  // Destroys at once, so the next Sington call cannot find the old hub. The pointer in first is
  // dead from here on and must not be used.
  engine::DestroyImmediate(first->gameObject());
  Main* second = Main::Sington();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->gameObject()->name(), "Main");
}

// Tests and tools run one runtime inside another: the inner game has its own hub and game data, and when it goes
// the outer game finds its own as it left them.
class NestedRuntimeTest : public engine::testing::RuntimeFixture {
 protected:
  // The runtime is declared after its folder and so is destroyed before it. The returned hub died
  // with the inner runtime: the pointer is good for comparing addresses, not for use.
  static Main* HubOfAnInnerGame() {
    engine::testing::TempDir dir;
    engine::Runtime inner(engine::testing::TestOptions(dir.path()));
    Main* hub = Main::Sington();
    EXPECT_TRUE(ModeInfo::GetSington());
    EXPECT_TRUE(NotificationCenter::DefaultCenter());
    // The flag is true until the game data has been opened, then false.
    EXPECT_FALSE(DataStoreExtensions::initDataFlag) << "the inner game opened its game data";
    EXPECT_TRUE(hub->GetUserData());
    return hub;
  }
};

TEST_F(NestedRuntimeTest, AnInnerRuntimeLeavesTheOuterGamesHubAndGameDataAsTheyWere) {
  ASSERT_TRUE(DataStoreExtensions::initDataFlag);
  // First pass: the outer game has opened nothing yet, and the inner one must not make it look as
  // if it had.
  HubOfAnInnerGame();
  EXPECT_TRUE(DataStoreExtensions::initDataFlag) << "the outer game has still to open its own game data";
  Main* outer = Main::Sington();
  EXPECT_FALSE(DataStoreExtensions::initDataFlag);
  ASSERT_TRUE(outer->GetUserData());
  ModeInfo* modes = ModeInfo::GetSington();
  NotificationCenter* centre = NotificationCenter::DefaultCenter();
  // Second pass: the outer hub, mode object, centre and data now exist and must come back as the
  // same objects.
  EXPECT_NE(HubOfAnInnerGame(), outer);
  EXPECT_EQ(Main::Sington(), outer);
  EXPECT_EQ(ModeInfo::GetSington(), modes);
  EXPECT_EQ(NotificationCenter::DefaultCenter(), centre);
  EXPECT_EQ(engine::FindObjectsOfType<Main>().size(), 1u) << "no second hub in the outer game";
  EXPECT_EQ(engine::FindObjectsOfType<ModeInfo>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<NotificationCenter>().size(), 1u);
  EXPECT_FALSE(DataStoreExtensions::initDataFlag);
}

}  // namespace main_test
