// Currency counters: the first value shown silently, changes counted from the label's number in one second, polls
// on real time while paused, and the coin icon's bounce on spending.
#include <gtest/gtest.h>

#include "core/hub/Main.h"
#include "core/hub/NotificationCenter.h"
#include "core/hub/TimeManager.h"
#include "engine/object/GameObject.h"
#include "engine/testing/RuntimeFixture.h"
#include "engine/ui/Text.h"
#include "hud/rewardfly/ButtonScale.h"
#include "hud/rewardfly/moneyShow.h"

namespace {

// Amounts are compared with the balance read at the start of a test, so the tests do not depend on
// what the player record holds.
class Counters : public engine::testing::RuntimeFixture {
 protected:
  // The label and the currency are set while the object is inactive. Activating it earlier would
  // let the counter read its first value without knowing where to write it or which balance to
  // show.
  moneyShow* Counter(moneyShow::moneyType type) {
    auto* object = engine::GameObject::Create("Counter");
    object->SetActive(false);
    auto* counter = object->AddComponent<moneyShow>();
    counter->text = engine::Ref<engine::Text>(object->AddComponent<engine::Text>());
    counter->_moneyType = type;
    object->SetActive(true);
    return counter;
  }
  static int Coins() { return Main::Sington()->GetUserData()->money(); }
  // std::stoi throws on text that does not begin with a number, so this is for labels the counter
  // has already written.
  static int Number(moneyShow* c) { return std::stoi(c->text->text); }
};

TEST_F(Counters, ABalanceIsShownAtOnceThenChangesAreCountedInOneSecond) {
  const int start = Coins();
  moneyShow* coins = Counter(moneyShow::moneyType::money);
  moneyShow* gold = Counter(moneyShow::moneyType::gold);
  EXPECT_EQ(coins->text->text, std::to_string(start));
  EXPECT_EQ(gold->text->text, std::to_string(Main::Sington()->GetUserData()->gold()));
  Main::EarnMoney(200, false, false, false);
  Advance(0.55f);  // the next poll has started the count
  EXPECT_FALSE(coins->FreshFlag);
  // Strictly between the two ends means the count is under way: from 1000, the label must be above
  // 1000 and below 1200.
  EXPECT_GT(Number(coins), start);
  EXPECT_LT(Number(coins), start + 200);
  Main::EarnMoney(100, false, false, false);  // during the count: picked up by the first poll after it
  Advance(1.0f);
  // At 1.55 s the first count has ended at its own target; the later 100 did not move that target
  // while it ran.
  EXPECT_EQ(Number(coins), start + 200);
  // The wait covers the time to the next poll and then a full second of counting.
  Advance(1.6f);
  EXPECT_EQ(Number(coins), start + 300);
}

TEST_F(Counters, WhilePausedTheCounterPollsAndCountsOnRealTime) {
  moneyShow* keys = Counter(moneyShow::moneyType::tokenKey);
  // With the time scale at 0, anything driven by game time would stand still, so a changed label
  // proves real time is used.
  TimeManager::scale(0);
  Main::EarnMoney(5, false, false, true);
  Advance(1.7f);
  EXPECT_EQ(keys->text->text, std::to_string(Main::Sington()->GetUserData()->tokenKey()));
}

TEST_F(Counters, ALabelThatIsNotANumberCountsFromZero) {
  moneyShow* coins = Counter(moneyShow::moneyType::money);
  coins->text->text = "lots";
  Main::EarnMoney(10, false, false, false);
  Advance(0.55f);
  EXPECT_TRUE(Log().Contains("\"lots\" is not a whole number"));
  // Half the balance separates the two cases: a count from 0 is still low this early, while one
  // from the old balance would already be near the end.
  EXPECT_LT(Number(coins), Coins() / 2) << "counting up from 0";
  Advance(1.1f);
  EXPECT_EQ(Number(coins), Coins());
}

TEST_F(Counters, SpendingBouncesOnlyTheCoinIcons) {
  auto icon = [](ButtonScale::tokenType type) {
    auto* b = engine::GameObject::Create("Icon")->AddComponent<ButtonScale>();
    b->_type = type;
    return b;
  };
  ButtonScale* cash = icon(ButtonScale::tokenType::cash);
  ButtonScale* key = icon(ButtonScale::tokenType::key);
  Step();  // they observe at start
  TimeManager::scale(0);
  // An assertion that stops the test, since a refused payment would make the missing bounce
  // meaningless.
  ASSERT_TRUE(Main::AdjustMoney(-10, false, false, false));
  // The icon is near its largest size at 0.3 s and back at 1 by 0.65 s.
  Advance(0.3f);
  EXPECT_NEAR(cash->transform()->localScale().x, 1.1f, 0.01f);
  // Exact comparison is fine here, because the key icon's scale is not touched at all.
  EXPECT_EQ(key->transform()->localScale().x, 1);
  Advance(0.35f);
  EXPECT_NEAR(cash->transform()->localScale().x, 1, 0.01f);
}

}  // namespace
