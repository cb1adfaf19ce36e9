// The daily login bonus: the new-day check over dates, repeated starts, a clock set back, and claims that are
// credited exactly once.
#include "rewards/DailyBonusControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "engine/device/LocalDateTime.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/testing/RuntimeFixture.h"
#include "hud/rewardfly/GetRewardAnim.h"
#include "rewards/daily/CoinItem.h"
#include "rewards/daily/DailyBonusExample.h"
#include "rewards/daily/DayLayoutMove.h"

namespace {

using Prefs = engine::Preferences;

// The fixture puts a settable clock under the device and builds daily panels whose credits it
// collects by cell index. A panel checks the day in its start and keeps the outcome in the
// preferences, so a later panel in the same test carries on from there, as after a restart of the
// game. The usual order in a test is to set the clock, make a panel, claim, and compare the cell,
// the credits and the log.
class DailyBonusTest : public engine::testing::RuntimeFixture {
 protected:
  DailyBonusTest() { SetClock("2025-03-10T12:00:00Z"); }
  void SetClock(const char* utc) {
    // The parsed moment is dereferenced without a check, so the text must be a valid UTC time.
    now = *engine::ParseUtcMoment(utc);
    // The source reads the member at each call. Only SetClock changes it: Advance runs animations
    // and delays but leaves the date where it is.
    runtime().GetDevice().SetTimeSource([this] { return now; });
  }
  // A panel of `cells` cells; each credit is counted. Cells flying for `animTime` seconds when it is set.
  DailyBonusControl* Panel(int cells = 7, DailyBonusControl::loopType loop = DailyBonusControl::loopType::restart,
                           std::optional<float> animTime = {}) {
    auto* root = engine::GameObject::Create("DailyBonus");
    // Kept inactive while it is put together, so the control does not start its day's check before
    // the list of cells is filled.
    root->SetActive(false);
    auto* control = root->AddComponent<DailyBonusControl>();
    control->dayLoop = loop;
    for (int i = 0; i < cells; ++i) {
      auto* cellObject = engine::GameObject::Create("Day" + std::to_string(i + 1));
      cellObject->transform()->SetParent(root->transform(), false);
      OneDayItem* cell;
      // With a time set, the cell is a coin cell whose label carries the flying animation, and the
      // credit comes when that ends. A plain cell credits within the claim call, so those tests
      // need no Advance.
      if (animTime) {
        auto* label = engine::GameObject::Create("Amount");
        label->transform()->SetParent(cellObject->transform(), false);
        auto* text = label->AddComponent<engine::Text>();
        auto* anim = label->AddComponent<GetRewardAnim>();
        anim->animTime = *animTime;
        auto* coin = cellObject->AddComponent<CoinItem>();
        coin->nomalReward = engine::Ref<engine::Text>(text);
        cell = coin;
      } else {
        cell = cellObject->AddComponent<OneDayItem>();
      }
      // The index is captured by value; each listener keeps the number of its own cell.
      cell->todayReward.AddListener([this, i] { credits.push_back(i); });
      control->dayList.emplace_back(cell);
    }
    root->SetActive(true);
    Step();  // its start: the day's check
    return control;
  }
  // Claims today's reward on a fresh panel at the clock's time.
  void ClaimOn(const char* utc) {
    SetClock(utc);
    Panel()->OnClickGetRewards();
  }
  // The cell last chosen by a day's check, or -1 if none has been stored.
  static int Cell() { return Prefs::GetInt("DayNumber", -1); }
  int Lines(std::string_view text) {
    int n = 0;
    // The comparison yields 0 or 1, so the sum is the number of log entries that contain the text.
    for (const auto& e : Log().Entries()) n += e.text.find(text) != std::string::npos;
    return n;
  }

  std::chrono::system_clock::time_point now;
  std::vector<int> credits;
};

TEST_F(DailyBonusTest, TheNewDayCheckWalksTheRowAndRestartsAfterAGap) {
  struct Case {
    const char* name;
    std::vector<const char*> claims;  // days claimed before
    const char* opened;
    DailyBonusControl::loopType loop;
    int cell;
  };
  using L = DailyBonusControl::loopType;
  // The check compares days of the year. Claims on 8, 9 and 10 April fill cells 0, 1 and 2, so the
  // 11th opens cell 3. From 10 to 12 April is day 100 to day 102, a gap, so the row restarts at 0.
  // 31 December to 1 January is day 365 to day 1, which is not the following number, so it
  // restarts too. Seven claims end on cell 6; the eighth day gives 0 or 6 by the loop type.
  const Case cases[] = {
      {"first run", {}, "2025-03-10T12:00:00Z", L::restart, 0},
      {"next day",
       {"2025-04-08T12:00:00Z", "2025-04-09T12:00:00Z", "2025-04-10T12:00:00Z"},
       "2025-04-11T12:00:00Z",
       L::restart,
       3},
      {"a missed day", {"2025-04-10T12:00:00Z"}, "2025-04-12T12:00:00Z", L::restart, 0},
      {"the year turns", {"2025-12-30T12:00:00Z", "2025-12-31T12:00:00Z"}, "2026-01-01T12:00:00Z", L::restart, 0},
      {"after the last cell, restart",
       {"2025-05-01T12:00:00Z", "2025-05-02T12:00:00Z", "2025-05-03T12:00:00Z", "2025-05-04T12:00:00Z",
        "2025-05-05T12:00:00Z", "2025-05-06T12:00:00Z", "2025-05-07T12:00:00Z"},
       "2025-05-08T12:00:00Z",
       L::restart,
       0},
      {"after the last cell, stay",
       {"2025-05-01T12:00:00Z", "2025-05-02T12:00:00Z", "2025-05-03T12:00:00Z", "2025-05-04T12:00:00Z",
        "2025-05-05T12:00:00Z", "2025-05-06T12:00:00Z", "2025-05-07T12:00:00Z"},
       "2025-05-08T12:00:00Z",
       L::continueLastDay,
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored day and claims of the case before would otherwise decide this one.
    Prefs::DeleteAll();
    for (const char* day : c.claims) ClaimOn(day);
    SetClock(c.opened);
    // Only this last panel uses the case's loop type; the claims before it run with the default
    // restart.
    Panel(7, c.loop);
    EXPECT_EQ(Cell(), c.cell);
    // Each case opens on a new day, so both claims must be free again, also where the row stays on
    // its last cell.
    EXPECT_FALSE(DailyBonusControl::HasGotNomalReward());
    EXPECT_FALSE(DailyBonusControl::HasGotAdsReward());
  }
}

// 10 April is day 100 in 2025 and in 2026, so the stored day matches and the claim still counts as
// taken.
TEST_F(DailyBonusTest, TheSameDayOfTheYearAYearOnCountsAsTheSameDay) {
  ClaimOn("2025-04-10T12:00:00Z");
  SetClock("2026-04-10T12:00:00Z");
  Panel();
  EXPECT_EQ(Cell(), 0);
  EXPECT_TRUE(DailyBonusControl::HasGotNomalReward()) << "the year is not stored";
}

TEST_F(DailyBonusTest, ASecondStartOnOneDayKeepsTodaysCell) {
  ClaimOn("2025-04-10T12:00:00Z");
  SetClock("2025-04-11T09:00:00Z");
  Panel();
  // Day 101 has moved the row from cell 0 to 1, but the last claim is still that of day 100.
  // Judged by that alone, this second start would move on to cell 2.
  SetClock("2025-04-11T18:00:00Z");
  Panel();  // nothing claimed yet today: the stored keys alone would advance again
  EXPECT_EQ(Cell(), 1);
  EXPECT_TRUE(Log().Contains("Daily check: day 101, cell 1"));
}

// The developer tool's "one day later" makes the next start check the day again: the first call leaves the claim
// open on today's cell, the second dates the last claim a day back, so the row walks on.
TEST_F(DailyBonusTest, OneDayLaterLetsTheNextStartCheckAgain) {
  ClaimOn("2025-04-10T12:00:00Z");
  auto* tool = engine::GameObject::Create("Example")->AddComponent<DailyBonusExample>();
  tool->OneDayLater();
  Panel();
  EXPECT_EQ(Cell(), 0);
  EXPECT_FALSE(DailyBonusControl::HasGotNomalReward());
  tool->OneDayLater();
  Panel();
  EXPECT_EQ(Cell(), 1) << "checked again on the same date";
  EXPECT_TRUE(Log().Contains("OneDayLater"));
}

TEST_F(DailyBonusTest, AClockSetBackChangesNothing) {
  ClaimOn("2025-04-10T12:00:00Z");
  SetClock("2025-04-11T12:00:00Z");
  Panel()->OnClickGetRewards();
  ASSERT_EQ(Cell(), 1);
  // Day 99, after a claim on day 101. The check must leave the cell and the claims as they are, so
  // the claim below finds the reward already taken.
  SetClock("2025-04-09T12:00:00Z");
  DailyBonusControl* panel = Panel();
  EXPECT_TRUE(Log().Contains("Daily check: clock set back, nothing changed", engine::LogLevel::Warning));
  EXPECT_EQ(Cell(), 1);
  panel->OnClickGetRewards();
  EXPECT_EQ(credits, (std::vector<int>{0, 1})) << "nothing is claimed twice";
}

// A claim is pending from the click until its animation pays, and the pending state is shared by
// all panels. While it lasts, other panels' claims do nothing. If the cell goes before it pays,
// the claim opens again once its time has passed.
TEST_F(DailyBonusTest, AClaimInItsAnimationCountsAsTakenForEveryPanel) {
  DailyBonusControl* first = Panel(7, DailyBonusControl::loopType::restart, 2.0f);
  DailyBonusControl* second = Panel(7, DailyBonusControl::loopType::restart, 2.0f);
  first->OnClickGetRewards();
  EXPECT_TRUE(Log().Contains("Daily check: day 69, cell 0"));
  second->OnClickGetRewards();
  second->OnClickGetRewards_Delay(0.3f);
  // Past the 0.3 s of the delayed claim and short of the 2 s animation, so both claims of the
  // second panel fell within the pending time.
  Advance(0.5f);
  engine::Destroy(first->gameObject());  // closed during the animation
  DailyBonusControl* reopened = Panel(7, DailyBonusControl::loopType::restart, 2.0f);
  // At 0.5 s the first claim is still pending, although its panel is gone, so this click is
  // ignored.
  reopened->OnClickGetRewards();
  // Brings the time since the first claim to 2.5 s, past its 2 s animation. A payment from either
  // claim would have arrived by now.
  Advance(2.0f);
  // The first claim's cell went with its panel before paying: that claim stays open, not taken unpaid.
  EXPECT_TRUE(credits.empty());
  EXPECT_EQ(Prefs::GetInt("HasGotReward"), 0);
  // The same panel and cell as before, but with nothing pending any more: this claim goes through
  // and pays after its own 2 s.
  reopened->OnClickGetRewards();
  Advance(2.1f);
  EXPECT_EQ(credits, std::vector<int>{0});
  EXPECT_EQ(Lines("Daily reward claimed: cell 0, normal"), 1);
  EXPECT_EQ(Prefs::GetInt("HasGotReward"), 1);
}

TEST_F(DailyBonusTest, AClaimAcrossMidnightStoresTheDayOfItsCheck) {
  SetClock("2025-03-10T23:59:59Z");
  DailyBonusControl* panel = Panel(7, DailyBonusControl::loopType::restart, 2.0f);
  panel->OnClickGetRewards();
  // The date changes while the coins fly: the claim was made on day 69, and its credit comes on
  // day 70.
  SetClock("2025-03-11T00:00:01Z");
  Advance(2.1f);
  // The day stored is that of the check. Were it 70, the panel opened on 11 March would take that
  // day as already claimed and stay on cell 0.
  EXPECT_EQ(Prefs::GetInt("NowDay"), 69);
  SetClock("2025-03-11T12:00:00Z");
  Panel();
  EXPECT_EQ(Cell(), 1) << "the next day is the next cell";
}

TEST_F(DailyBonusTest, TheButtonsFollowTheDaysState) {
  auto* claim = engine::GameObject::Create("Claim");
  auto* advert = engine::GameObject::Create("Advert");
  DailyBonusControl* panel = Panel();
  panel->getRewardButton = engine::Ref<engine::Button>(claim->AddComponent<engine::Button>());
  panel->watchAdToGetMoreReward = engine::Ref<RewardWatchAdButtonItem>(advert->AddComponent<RewardWatchAdButtonItem>());
  // The buttons are attached after the panel's start, so their state has to be refreshed by hand
  // this once. The claims below refresh it themselves.
  panel->FreshDayState();
  EXPECT_TRUE(claim->activeSelf());
  EXPECT_FALSE(advert->activeSelf());
  panel->OnClickGetRewards();
  EXPECT_FALSE(claim->activeSelf());
  EXPECT_TRUE(advert->activeSelf()) << "the advert reward is offered next";
  // Stands for the end of the video: it claims the advert reward for the same cell 0, after which
  // neither button is left to show.
  panel->FinishWatchAd();
  EXPECT_FALSE(advert->activeSelf());
  EXPECT_TRUE(DailyBonusControl::HasGotAdsReward());
  EXPECT_TRUE(Log().Contains("Daily reward claimed: cell 0, advert"));
}

TEST_F(DailyBonusTest, TheRowScrollsTodayIntoViewButNotBeforeTheMiddleOfTheWindow) {
  auto* move = engine::GameObject::Create("Row")->AddComponent<DayLayoutMove>();
  move->showNumber = 5;
  // With 5 cells in the window the middle one is index 2, and the target is never below it: days
  // -1 and 0 give 2, day 2 gives 2, day 5 gives 5.
  for (const auto& [day, cell] : std::vector<std::pair<int, int>>{{-1, 2}, {0, 2}, {2, 2}, {5, 5}}) {
    // The target comes from the stored day alone, so no panel is needed here.
    Prefs::SetInt("DayNumber", day);
    EXPECT_EQ(move->TargetIndex(), cell) << "day " << day;
  }
}

}  // namespace
