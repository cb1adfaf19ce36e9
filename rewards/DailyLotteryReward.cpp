/*
 * Offers spins of a lottery wheel: a free one while the stored day allows it, otherwise the paid
 * routes of the unlock panel. The free button and the paid routes both end in
 * ValidateRound_WithoutCheck, which starts the wheel. FinishSpinAction then stores today under one
 * preference key and posts a refresh, which works out from that key what is on offer.
 */
#include "rewards/DailyLotteryReward.h"

#include "core/hub/IAdvertFacade.h"
#include "core/hub/NotificationCenter.h"
#include "engine/runtime/Preferences.h"
#include "rewards/DailyBonusControl.h"
#include "rewards/lottery/LotteryReward.h"
#include "ui/widget/UpperLinks.h"

void DailyLotteryReward::Reflect(engine::TypeInfo& t) {
  t.Field("lotteryReward", &DailyLotteryReward::lotteryReward);
  t.Field("onlyFreeForFirstDay", &DailyLotteryReward::onlyFreeForFirstDay);
  t.Field("normalButton", &DailyLotteryReward::normalButton);
  t.Field("priceTypes", &DailyLotteryReward::priceTypes);
  t.Field("additionSpinButtons", &DailyLotteryReward::additionSpinButtons);
  t.Method("FreshDailySpinButton", &DailyLotteryReward::FreshDailySpinButton);
  t.Method("DailyNormalSpinButtonClick", &DailyLotteryReward::DailyNormalSpinButtonClick);
  t.Method("ValidateRound_WithoutCheck", &DailyLotteryReward::ValidateRound_WithoutCheck);
  t.Method("FinishSpinAction", &DailyLotteryReward::FinishSpinAction);
}

bool DailyLotteryReward::HasUsedNormalLottery() {
  return engine::Preferences::GetInt(usedNormalLotteryPrefsKey, -1) == DailyBonusControl::TodayDay();
}

void DailyLotteryReward::HasUsedNormalLottery(bool used) {
  engine::Preferences::SetInt(usedNormalLotteryPrefsKey, used ? DailyBonusControl::TodayDay() : -1);
}

// Anything but -1 means the free spin was used at some time. With 40 stored on day 41 this is true
// while HasUsedNormalLottery is false.
bool DailyLotteryReward::HasUsedFirstDayLottery() {
  return engine::Preferences::GetInt(usedNormalLotteryPrefsKey, -1) != -1;
}

bool DailyLotteryReward::IsLotteryAvailable() { return IAdvertFacade::RewardAdReady() || !HasUsedFirstDayLottery(); }

void DailyLotteryReward::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, "FreshDailySpinButton");
  FreshDailySpinButton();
  // The paid-spin panel reports its routes under this offer's keyword and shows its current prices.
  UpperLinks::PrepareUnlockPanel(additionSpinButtons.Get(), analyticsKeyWord, nullptr);
}

void DailyLotteryReward::FreshDailySpinButton() {
  // With onlyFreeForFirstDay set, any stored day blocks the free spin; with it clear, only today's
  // does, so the spin comes back the next day.
  const bool blocked = HasUsedNormalLottery() || (HasUsedFirstDayLottery() && onlyFreeForFirstDay);
  if (normalButton) normalButton->SetActive(!blocked);
  // No payment for a spin that cannot start: the paid routes stay masked from a spin's start until its prize is
  // handled.
  const bool busy = lotteryReward && lotteryReward->prizePending();
  engine::Ref<DailyLotteryReward> self(this);
  UpperLinks::SetUnlockPanelRoutes(
      additionSpinButtons.Get(), engine::EnumName(priceTypes),
      [self] {
        if (self) self->ValidateRound_WithoutCheck();
      },
      blocked && !busy);
}

void DailyLotteryReward::DailyNormalSpinButtonClick() {
  CheckLogEvent(sendAnalyticsEvnet, [this] { LogItemClickEvent(analyticsKeyWord, "", "by DailyButton"); });
  ValidateRound_WithoutCheck();
}

void DailyLotteryReward::ValidateRound_WithoutCheck() {
  // A click during a running spin is dropped here, so the wheel is not started a second time.
  if (!lotteryReward || !lotteryReward->lottery || lotteryReward->lottery->inAction()) return;
  lotteryReward->StartAction();
}

void DailyLotteryReward::FinishSpinAction() {
  // The day must be stored before the post, because the refresh reads the key to decide which
  // button to show.
  HasUsedNormalLottery(true);
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreshDailySpinButton");
}
