/*
 * Runs one timed offer of a second chance and ends it with either the success or the cancel
 * action. Start prepares the unlock panel, and Show checks that a route can pay, hands over the
 * success callback and starts the clock. Update then watches the clock and cancels when it no
 * longer counts. detectFlag marks an open offer and isFinish a paid one; together they keep late
 * payments and late cancels from taking effect.
 */
#include "hud/ingame/SavemePanel.h"

#include "core/data/DataStoreExtensions.h"
#include "core/hub/IAdvertFacade.h"
#include "core/hub/Main.h"
#include "core/hub/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "ui/widget/UpperLinks.h"

void SavemePanel::Reflect(engine::TypeInfo& t) {
  t.Field("analyticsKeyWord", &SavemePanel::analyticsKeyWord);
  t.Field("setTimeScale", &SavemePanel::setTimeScale);
  t.Field("alwayShowSavemePanel", &SavemePanel::alwayShowSavemePanel);
  t.Field("duration", &SavemePanel::duration);
  t.Field("priceTypes", &SavemePanel::priceTypes);
  t.Field("unlockTypePanel", &SavemePanel::unlockTypePanel);
  t.Field("unLockItemKey", &SavemePanel::unLockItemKey);
  t.Field("clockDelayInClick", &SavemePanel::clockDelayInClick);
  t.Field("secondClock", &SavemePanel::secondClock);
  t.Field("initHide", &SavemePanel::initHide);
  t.Method("CancelSaveme", &SavemePanel::CancelSaveme);
}

std::shared_ptr<UnLockItemData> SavemePanel::unLockItem() const {
  // The panel may start before anything else has opened the game data.
  DataStoreExtensions::InitDataStore();
  // An unknown key gives null, which closes the coin route in Show but leaves the advert route
  // possible.
  if (!DataStoreExtensions::Store().Find(unLockItemKey)) return nullptr;
  return DataStoreExtensions::TryGetCustom<UnLockItemData>(unLockItemKey);
}

bool SavemePanel::RouteAllowed(const char* route) const {
  // Routes are matched by text within the enumerator's name: CoinAndWatchAd contains both "Coin"
  // and "WatchAd". Renaming an enumerator can therefore open or close a route.
  return engine::EnumName(priceTypes).find(route) != std::string::npos;
}

void SavemePanel::Start() {
  auto item = unLockItem();
  if (!item) engine::Log::Error("No unlock item " + unLockItemKey + " for the second chance", name());
  if (unlockTypePanel) {
    // The price and routes are shown from the start; the success action comes with each offer.
    UpperLinks::SetUnlockPanel(unlockTypePanel.Get(), item, nullptr, true);
    // The panel's callback pauses the countdown for a moment through DelayCounter.
    UpperLinks::PrepareUnlockPanel(unlockTypePanel.Get(), analyticsKeyWord, [self = engine::Ref<SavemePanel>(this)] {
      if (self) self->DelayCounter();
    });
  } else {
    engine::Log::Error("No unlock panel for the second chance: only always-show offers it", name());
  }
  // Show clears initHide, so a Start that runs only after the first offer has activated the object
  // does not hide that offer.
  if (initHide) {
    gameObject()->SetActive(false);
    initHide = false;
  }
}

void SavemePanel::Show(SavemePanel* savemepanel, std::function<void()> _successAction,
                       std::function<void()> _cancelAction) {
  if (!savemepanel) {
    engine::Log::Error("Null Saveme Panel ");
    if (_cancelAction) _cancelAction();
    return;
  }
  savemepanel->Show(std::move(_successAction), std::move(_cancelAction));
}

void SavemePanel::Show(std::function<void()> _successAction, std::function<void()> _cancelAction) {
  if (setTimeScale) TimeManager::scale(0);
  initHide = false;
  detectFlag = false;
  isFinish = false;
  successAction = std::move(_successAction);
  cancelAction = std::move(_cancelAction);
  auto item = unLockItem();
  // Without an unlock panel no route can pay.
  const bool payable = static_cast<bool>(unlockTypePanel);
  const bool can = alwayShowSavemePanel || (payable && RouteAllowed("WatchAd") && IAdvertFacade::RewardAdReady()) ||
                   (payable && RouteAllowed("Coin") && item && Main::CheckEnoughtMoney(item->coin(), false, false));
  if (!can) {
    // Refused before detectFlag is set: the cancel action runs inside this call, and Update has no
    // offer to end.
    if (cancelAction) cancelAction();
    return;
  }
  // The record again with the success action: the unlock panel sells whatever record it holds.
  UpperLinks::SetUnlockPanel(
      unlockTypePanel.Get(), item,
      [self = engine::Ref<SavemePanel>(this)] {
        if (self) self->SuccessSaveme();
      },
      true);
  detectFlag = true;
  gameObject()->SetActive(true);
  // The clock must be counting before the next Update, which takes a stopped clock for the end of
  // the offer.
  if (secondClock) secondClock->StartClocks(duration, false);
  // An earlier offer may have left the clock disabled by DelayCounter; it would then stand still
  // and this offer would not run out.
  ResetCounter();
  if (!analyticsKeyWord.empty()) UpperLinks::LogItemShowEvent(analyticsKeyWord);
}

void SavemePanel::Update() {
  // The clock deactivates its own object at zero, and that is the signal read here. Without a
  // clock the offer ends at the first Update.
  if (detectFlag && (!secondClock || !secondClock->inCounting())) CancelSaveWithDelay(0.5f);
}

void SavemePanel::CancelSaveWithDelay(float delayTime) {
  // Cleared first, so Update does not cancel again and a payment arriving during the delay is
  // ignored.
  detectFlag = false;
  if (secondClock && secondClock->inCounting()) secondClock->StopClocks();
  gameObject()->SetActive(false);
  // Declining passes 0 and gets its cancel action at once; running out passes 0.5 and gets it
  // after the delay.
  if (delayTime <= 0) {
    DelayCancelAction();
    return;
  }
  engine::Tween::DelayedCall(
      delayTime,
      [self = engine::Ref<SavemePanel>(this)] {
        if (self) self->DelayCancelAction();
      },
      true)
      ->SetTarget(this);
}

void SavemePanel::DelayCancelAction() {
  // CancelSaveme can still be called after a success; this keeps the cancel action from following
  // the success action.
  if (isFinish) return;
  engine::Log::Info("Invoke cancelAction " + engine::Strings::ToString(engine::Time::time()));
  if (cancelAction) cancelAction();
  // Time is set back after the action here, so a scale chosen by the action is replaced by 1.
  // SuccessSaveme sets it back before its action.
  if (setTimeScale) TimeManager::scale(1);
}

void SavemePanel::SuccessSaveme() {
  if (!detectFlag) {
    // The offer ended first: paying now would revive a level already sent to its failure screen.
    engine::Log::Warning("Second chance paid after the offer ended; ignored", name());
    return;
  }
  // Closing the offer before the action runs makes a second success callback stop at the check
  // above.
  detectFlag = false;
  isFinish = true;
  if (secondClock) secondClock->StopClocks();
  gameObject()->SetActive(false);
  if (setTimeScale) TimeManager::scale(1);
  engine::Log::Info("Invoke successAction " + engine::Strings::ToString(engine::Time::time()));
  if (successAction) successAction();
}

void SavemePanel::DelayCounter() {
  // A new click restarts the wait: with a delay of 1, clicks at 0 and 0.6 seconds let the clock go
  // on at 1.6.
  engine::Tween::KillById("DelayCounter");
  if (!secondClock) return;
  // Only the component is disabled, so its Update rests while its object stays active. inCounting
  // therefore remains true and the offer stays open.
  secondClock->SetEnabled(false);
  engine::Tween::DelayedCall(
      clockDelayInClick,
      [clock = engine::Ref<SecondClock>(secondClock)] {
        if (clock) clock->SetEnabled(true);
      },
      true)
      ->SetId("DelayCounter")
      ->SetTarget(secondClock.Get());
}

void SavemePanel::ResetCounter() {
  // A resume still waiting from an earlier click is dropped, as the clock is enabled right here.
  engine::Tween::KillById("DelayCounter");
  if (secondClock) secondClock->SetEnabled(true);
}

