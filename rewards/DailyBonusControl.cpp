/*
 * Runs the daily reward: works out which cell of dayList is today's, shows its state and pays the
 * normal and the advert reward once each. Progress lives in preferences: the last checked date,
 * the day of the last claim, the current cell and two claimed flags. Start runs CheckIsNewDay
 * before FreshDayState, because the display reads what the check has stored. A claim passes
 * through GetRewards to the cell, and its finish callback pays, sets the flag, redraws and tells
 * the listeners. Pending flags cover the time between the click and that callback.
 */
#include "rewards/DailyBonusControl.h"

#include <chrono>

#include "core/hub/IAdvertFacade.h"
#include "core/hub/NotificationCenter.h"
#include "engine/core/Log.h"
#include "engine/device/LocalDateTime.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "engine/tween/Tween.h"
#include "hud/panels/TopBarW.h"

namespace {
constexpr const char* kCheckDate = "DailyCheckDate";

// Prefers the runtime's device clock; the system clock serves only when no runtime is current.
engine::LocalDateTime Now() {
  if (engine::Runtime* r = engine::Runtime::TryCurrent()) return r->GetDevice().LocalNow();
  return engine::LocalDateTime::FromTimePoint(std::chrono::system_clock::now());
}

void Post(engine::Component* sender, const char* name) {
  NotificationCenter::DefaultCenter()->PostNotification(sender, name);
}
}  // namespace

void DailyBonusControl::Reflect(engine::TypeInfo& t) {
  t.Field("dayLoop", &DailyBonusControl::dayLoop);
  t.Field("dayList", &DailyBonusControl::dayList);
  t.Field("watchAdToGetMoreReward", &DailyBonusControl::watchAdToGetMoreReward);
  t.Field("getRewardButton", &DailyBonusControl::getRewardButton);
  t.Method("OnClickGetRewards", &DailyBonusControl::OnClickGetRewards);
  t.Method("OnClickGetRewards_Delay", &DailyBonusControl::OnClickGetRewards_Delay);
  t.Method("DelayOnClickGetRewards", &DailyBonusControl::DelayOnClickGetRewards);
  t.Method("FinishWatchAd", &DailyBonusControl::FinishWatchAd);
  t.Method("SearchDays", &DailyBonusControl::SearchDays);
}

int DailyBonusControl::TodayDay() { return Now().dayOfYear; }

long long DailyBonusControl::TodayDate() {
  // Days from civil (proleptic Gregorian), so dates compare across year ends.
  const engine::LocalDateTime n = Now();
  // Years are counted from March, so January and February belong to the previous one and a leap
  // day falls at its end.
  const int y = n.year - (n.month <= 2 ? 1 : 0);
  // An era is 400 years. Subtracting 399 from a negative year makes the division round down, which
  // keeps yoe within 0 to 399.
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = (n.month + 9) % 12;
  // mp is 0 for March and 11 for February; the fraction gives the days before that month, such as
  // 0 for March and 31 for April.
  const int doy = (153 * mp + 2) / 5 + n.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and the last constant puts day 0 at 1 January 1970. For that date era
  // is 4 and doe 135080, so 584388 + 135080 - 719468 = 0.
  return static_cast<long long>(era) * 146097 + doe - 719468;
}

bool DailyBonusControl::HasGotNomalReward() { return engine::Preferences::GetInt("HasGotReward", 0) != 0; }

bool DailyBonusControl::HasGotAdsReward() { return engine::Preferences::GetInt("HasGotADsReward", 0) != 0; }

// Asking also records the day, so only the first call on a day returns true; a caller needing the
// answer twice must keep it.
bool DailyBonusControl::TodayIsFirstEnterGame() {
  const int today = TodayDay();
  if (engine::Preferences::GetInt("IsFirstEnter_TodayData", 0) == today) return false;
  engine::Preferences::SetInt("IsFirstEnter_TodayData", today);
  return true;
}

int DailyBonusControl::SubscribeGetReward(std::function<void()> listener) {
  onGetReward_[++lastListener_] = std::move(listener);
  return lastListener_;
}

void DailyBonusControl::UnsubscribeGetReward(int id) { onGetReward_.erase(id); }

// The id counter is left running, so an id from before the reset cannot remove a listener added
// later.
void DailyBonusControl::ResetStatics() {
  normalPending_ = advertPending_ = false;
  onGetReward_.clear();
}

// Reads the key held in the panel's own HasGotReward, whereas the static query above uses a fixed
// key.
bool DailyBonusControl::HasGot_NomalReward() const { return engine::Preferences::GetInt(HasGotReward, 0) != 0; }

bool DailyBonusControl::HasGot_ADsReward() const { return engine::Preferences::GetInt(HasGotADsReward, 0) != 0; }

void DailyBonusControl::Start() {
  CheckIsNewDay();
  engine::Ref<DailyBonusControl> self(this);
  if (RewardWatchAdButtonItem* advert = watchAdToGetMoreReward.Get()) {
    advert->finishWatchAdAction = [self] {
      if (self) self->FinishWatchAd();
    };
    advert->availableActionButton = [self](RewardWatchAdButtonItem* target) {
      if (self) self->OnClickWatchVideo(target);
    };
  }
  if (getRewardButton) {
    getRewardButton->onClick.AddListener([self] {
      if (self) self->OnClickGetRewards();
    });
  }
  FreshDayState();
}

// Acts once per calendar date. The full date detects a new day or a clock set back; the day of the
// year, compared with the last claim's, decides whether the run of days continues. If the date is
// earlier than the last check, no preference changes.
void DailyBonusControl::CheckIsNewDay() {
  const int today = TodayDay();
  const long long date = TodayDate();
  // Kept for the claim: a reward taken after midnight in a panel opened before it is booked on the
  // day that was checked.
  checkedDay_ = today;
  const bool checked = engine::Preferences::HasKey(kCheckDate);
  const long long lastCheck = engine::Preferences::GetInt(kCheckDate, 0);
  if (checked && date < lastCheck) {
    engine::Log::Warning("Daily check: clock set back, nothing changed");
  } else if (!checked || date != lastCheck) {
    engine::Preferences::SetInt(kCheckDate, static_cast<int>(date));
    // If the last claim already carries today's number, the flags and the cell stay as they are.
    if (engine::Preferences::GetInt(NowDay, 0) != today) {
      engine::Preferences::SetInt(HasGotReward, 0);
      engine::Preferences::SetInt(HasGotADsReward, 0);
      int n = engine::Preferences::GetInt(DayNumber, -1);
      const int cells = static_cast<int>(dayList.size());
      // The last cell was reached. With 7 cells n is 6: restart sets -1, which leads to cell 0
      // below, while the other mode sets 5, so an unbroken run lands on cell 6 again.
      if (n + 1 == cells) {
        if (dayLoop == loopType::restart) {
          n = -1;
        } else {
          n = cells - 2;
        }
        engine::Preferences::SetInt(DayNumber, n);
      }
      // The condition covers both tests before the question mark. A claim in cell 2 on day 41
      // gives cell 3 on day 42; on day 43 it gives cell 0, as does having no cell yet.
      n = n == -1 || today - engine::Preferences::GetInt(NowDay, 0) != 1 ? 0 : n + 1;
      engine::Preferences::SetInt(DayNumber, n);
    }
  }
  engine::Log::Info("Daily check: day " + std::to_string(today) + ", cell " +
                    std::to_string(engine::Preferences::GetInt(DayNumber, -1)));
}

// Redraws from the preferences alone, so it can run after each claim. The claim button shows until
// the normal reward is taken, then the advert button until that one is taken, then neither.
void DailyBonusControl::FreshDayState() {
  const int d = engine::Preferences::GetInt(DayNumber, -1);
  const int cells = static_cast<int>(dayList.size());
  // Any index outside the list, including -1 before the first check, yields null and is skipped by
  // the callers.
  auto cell = [&](int i) -> OneDayItem* { return i >= 0 && i < cells ? dayList[static_cast<size_t>(i)].Get() : nullptr; };
  const bool normal = HasGot_NomalReward();
  const bool advert = HasGot_ADsReward();
  if (normal && cell(d)) cell(d)->SetGetNomalReward(false);
  // Today's cell counts as finished only with both rewards: for d = 3 that marks cells 0 to 3,
  // otherwise 0 to 2.
  const int taken = normal && advert ? d + 1 : d;
  for (int i = 0; i < taken && i < cells; ++i)
    if (cell(i)) cell(i)->SetToHasGet();
  if (OneDayItem* today = cell(d)) {
    today->SetTodayChoosed();
    if (normal && !advert) today->SetWatchAds();
  }
  if (RewardWatchAdButtonItem* button = watchAdToGetMoreReward.Get()) {
    // Offered again (a new day in the same panel): the button polls the advert again.
    if (normal && !advert) button->SetEnabled(true);
    button->gameObject()->SetActive(normal && !advert);
  }
  if (getRewardButton) getRewardButton->gameObject()->SetActive(!normal);
}

// The stored flag stays 0 until the reward is credited, so the pending flag is what stops a second
// click in between.
void DailyBonusControl::OnClickGetRewards() {
  if (HasGot_NomalReward() || normalPending_) return;
  GetRewards(true, false);
  if (getRewardButton) getRewardButton->SetEnabled(false);
}

void DailyBonusControl::OnClickGetRewards_Delay(float delayTime) {
  if (HasGot_NomalReward() || normalPending_) return;
  engine::Ref<DailyBonusControl> self(this);
  engine::Tween::DelayedCall(
      delayTime,
      [self] {
        if (self) self->DelayOnClickGetRewards();
      },
      false);
}

void DailyBonusControl::DelayOnClickGetRewards() {
  // The delay may have let another claim through meanwhile.
  if (HasGot_NomalReward() || normalPending_) return;
  GetRewards(true, false);
}

void DailyBonusControl::OnClickWatchVideo(RewardWatchAdButtonItem* target) {
  if (IAdvertFacade* ads = IAdvertFacade::Registered()) ads->WatchRewardAd(target);
}

void DailyBonusControl::FinishWatchAd() {
  if (HasGot_ADsReward() || advertPending_) return;
  // The top bar's daily button closes the panel it opened, once the reward has flown and been paid: closed at
  // once, the panel took the flying reward with it.
  GetRewards(false, true, [] {
    if (TopBarW* bar = TopBarW::Instance()) bar->OnDailyClick();
  });
  // Hidden as well, so no second video can start while the reward still flies.
  if (RewardWatchAdButtonItem* button = watchAdToGetMoreReward.Get()) {
    button->SetEnabled(false);
    button->gameObject()->SetActive(false);
  }
}

// The order in which cells are found becomes their numbering, which the stored cell index relies
// on.
void DailyBonusControl::SearchDays() {
  dayList.clear();
  for (OneDayItem* item : gameObject()->GetComponentsInChildren<OneDayItem>(true))
    dayList.emplace_back(item);
}

void DailyBonusControl::GetRewards(bool nomalReward, bool watchAdsReward) { GetRewards(nomalReward, watchAdsReward, {}); }

// Starts one claim; if both arguments are true it is handled as the normal one. Everything the
// callback needs is copied here, keys and day included, because the panel may be destroyed before
// the cell reports back. Without a valid cell no pending flag is set.
void DailyBonusControl::GetRewards(bool nomalReward, bool watchAdsReward, std::function<void()> afterCredit) {
  const int d = engine::Preferences::GetInt(DayNumber, -1);
  OneDayItem* cell = d >= 0 && d < static_cast<int>(dayList.size()) ? dayList[static_cast<size_t>(d)].Get() : nullptr;
  if (!cell) {
    engine::Log::Error("Daily reward: no cell " + std::to_string(d), name());
    return;
  }
  (nomalReward ? normalPending_ : advertPending_) = true;
  engine::Ref<DailyBonusControl> self(this);
  engine::Ref<OneDayItem> cellRef(cell);
  const std::string flagKey = nomalReward ? HasGotReward : HasGotADsReward;
  const std::string nowDayKey = NowDay;
  const int day = checkedDay_;
  const bool advertEvent = !nomalReward && watchAdsReward;
  // The pending flag is released first, so an early return cannot block later claims. The event is
  // invoked before the flag is stored, and the display is redrawn after both, since it reads the
  // flags.
  auto finish = [self, cellRef, nomalReward, advertEvent, flagKey, nowDayKey, day, d, afterCredit] {
    (nomalReward ? normalPending_ : advertPending_) = false;
    // Credited once, whatever other panels did meanwhile.
    if (engine::Preferences::GetInt(flagKey, 0) != 0) return;
    // The cell carries the reward: gone with its panel before paying, the claim stays open rather than be lost.
    if (!cellRef) {
      engine::Log::Warning("Daily reward: cell " + std::to_string(d) + " gone before its credit; the claim stays open");
      return;
    }
    cellRef->InvokeRewardEvent(nomalReward, advertEvent);
    engine::Preferences::SetInt(flagKey, 1);
    engine::Preferences::SetInt(nowDayKey, day);
    engine::Log::Info("Daily reward claimed: cell " + std::to_string(d) + (nomalReward ? ", normal" : ", advert"));
    if (self) self->FreshDayState();
    Post(self.Get(), "FreshCheckState");
    // Iterates over a copy, so a listener may subscribe or unsubscribe while being called.
    for (const auto& [id, listener] : std::map(onGetReward_))
      if (listener) listener();
    if (afterCredit) afterCredit();
  };
  if (nomalReward)
    cell->GetNomalReward(finish);
  else
    cell->GetADsReward(finish);
  Post(this, "FreshRedPointSymbol");
}
