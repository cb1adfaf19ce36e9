/*
 * Takes a mode card from locked to unlocked. FreshModeInfo shows the lock state and, while the
 * mode is locked, gives the unlock panel the price and the callbacks; success leads to
 * UnlockSuccess, which sets the flag, redraws the card and posts "PurchaseRewardEvent", on which
 * observing cards fetch their records again. The base isUnlock reports locked and its setter does
 * nothing, so a kind of card must override both for an unlock to take effect.
 */
#include "menus/modes/ModeSelectBaseButton.h"

#include "core/data/DataStoreExtensions.h"
#include "core/data/RecordField.h"
#include "core/hub/Main.h"
#include "core/hub/ModeInfo.h"
#include "core/scenes/Loading.h"
#include "engine/core/Log.h"
#include "menus/garage/Garage.h"
#include "menus/garage/UnlockTypePanel.h"
#include "services/analytics/AnalyticsEvent.h"
#include "ui/widget/UpperLinks.h"

void ModeSelectBaseButton::Reflect(engine::TypeInfo& t) {
  t.Field("debugUnlock", &ModeSelectBaseButton::debugUnlock)
      .Field("modeType", &ModeSelectBaseButton::modeType)
      .Field("modeName", &ModeSelectBaseButton::modeName)
      .Field("modeNameTexts", &ModeSelectBaseButton::modeNameTexts)
      .Field("autoEnterModeAfterUnlock", &ModeSelectBaseButton::autoEnterModeAfterUnlock)
      .Field("unlockStateDescribleText", &ModeSelectBaseButton::unlockStateDescribleText)
      .Field("lockDescribleFormat", &ModeSelectBaseButton::lockDescribleFormat)
      .Field("hasUnLockDescribleFormat", &ModeSelectBaseButton::hasUnLockDescribleFormat)
      .Field("unLockType", &ModeSelectBaseButton::unLockType)
      .Field("unLockItemPrice", &ModeSelectBaseButton::unLockItemPrice)
      .Field("lockStateItems", &ModeSelectBaseButton::lockStateItems)
      .Field("hasUnLockStateItems", &ModeSelectBaseButton::hasUnLockStateItems)
      .Field("selectFlags", &ModeSelectBaseButton::selectFlags)
      .Field("unSelectFlags", &ModeSelectBaseButton::unSelectFlags);
  t.Method("PlayMode", &ModeSelectBaseButton::PlayMode)
      .Method("UnlockSuccess", &ModeSelectBaseButton::UnlockSuccess)
      .Method("FreshModeInfo", &ModeSelectBaseButton::FreshModeInfo)
      .Method("RefreshModeData", &ModeSelectBaseButton::RefreshModeData)
      .Method("PurchaseRewardEvent", &ModeSelectBaseButton::PurchaseRewardEvent);
}

// The search resumes behind the inserted value, so a value that itself contains "{0}" is not
// expanded again and cannot loop forever. With "Unlock {0} Now?" and "Race", the match at 7 is
// replaced and the search goes on from 11.
std::string FormatModeText(const std::string& format, const std::string& value) {
  std::string out = format;
  for (size_t at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + value.size()))
    out.replace(at, 3, value);
  return out;
}

// A record with an empty key counts as not loaded. The fetch may still yield nothing, which is why
// the callers test the result.
std::shared_ptr<ModeDataData> ModeSelectBaseButton::modeData() {
  if (!_modeData || _modeData->Key.empty()) RefreshModeData();
  return _modeData;
}

void ModeSelectBaseButton::RefreshModeData() { _modeData = ModeInfo::GetSington()->GetModeData(modeType); }

// debugUnlock makes the mode appear unlocked without changing its record.
bool ModeSelectBaseButton::RecordUnlocked() {
  auto data = modeData();
  return (data && data->isunlock()) || debugUnlock;
}

void ModeSelectBaseButton::SetRecordUnlocked(bool value) {
  if (auto data = modeData()) data->isunlock(value);
}

bool ModeSelectBaseButton::ModeIsCurrent() { return ModeInfo::GetSington()->nowModeType() == modeType; }

void ModeSelectBaseButton::MakeModeCurrent() { ModeInfo::GetSington()->nowModeType(modeType); }

void ModeSelectBaseButton::Start() {
  FreshModeNameText();
  NotificationCenter::DefaultCenter()->AddObserver(this, "PurchaseRewardEvent");
}

void ModeSelectBaseButton::FreshModeNameText() {
  gameObject()->SetName(modeName);
  for (const auto& text : modeNameTexts)
    if (text) text->text = modeName;
}

void ModeSelectBaseButton::FreshSelectState(bool flag) {
  // Only the selected card refreshes its info, so deselecting one logs no click and leaves the
  // setup of the unlock panel alone.
  if (flag) FreshModeInfo();
  ToggleOjectActive(selectFlags, flag);
  ToggleOjectActive(unSelectFlags, !flag);
}

void ModeSelectBaseButton::FreshModeInfo() {
  FreshModeNameText();
  AnalyticsEvent::LogItemClickEvent(modeName + " Click");
  // Read once, so that the lock items, the panel setup and the text below agree with each other.
  const bool unlocked = isUnlock();
  ToggleOjectActive(lockStateItems, !unlocked);
  ToggleOjectActive(hasUnLockStateItems, unlocked);
  if (!unlocked && unLockType) {
    // The panel may keep these callbacks longer than the card exists, so they go through a Ref and
    // do nothing once it is gone.
    engine::Ref<ModeSelectBaseButton> self(this);
    // Stays empty unless autoEnterModeAfterUnlock is set; the panel then receives no follow-up to
    // run.
    std::function<void()> followUp;
    if (autoEnterModeAfterUnlock)
      followUp = [self] {
        if (ModeSelectBaseButton* b = self.Get()) b->PlayMode();
      };
    unLockType->SetUnlockType(
        unLockItemPrice,
        [self] {
          if (ModeSelectBaseButton* b = self.Get()) b->UnlockSuccess();
        },
        true, std::move(followUp));
    unLockType->SetUnlockAnalyticsAction(modeName);
  }
  if (unlockStateDescribleText)
    unlockStateDescribleText->text = FormatModeText(unlocked ? hasUnLockDescribleFormat : lockDescribleFormat, modeName);
}

void ModeSelectBaseButton::UnlockSuccess() {
  // The flag has to be set before FreshModeInfo, which reads it; in the other order the card would
  // still show as locked and offer its price again.
  isUnlock(true);
  engine::Log::Info("Mode unlocked: " + engine::EnumName(modeType));
  FreshModeInfo();
  NotificationCenter::DefaultCenter()->PostNotification(this, "PurchaseRewardEvent");
}

// Expects the mode to have been made current already, because the notification at the end makes
// ModeSelectUISetter ask the cards which mode is current.
void ModeSelectBaseButton::SaveChangeMode() {
  Garage* garage = Garage::garage.Get();
  auto data = modeData();
  if (garage && data) {
    // Only a vehicle of the mode's own list is handed over; another mode's vehicle would start this mode in a
    // vehicle it cannot play.
    auto car = garage->GetNowCar();
    // Index 0 is a valid match; only a negative index means that the vehicle is not in the list.
    if (car && DataStoreExtensions::GetElementIndex(data->Car_list, car->Key) >= 0) data->nowCar(car);
  }
  // Posted even without a garage or a record, so the mode's objects are switched in that case too.
  NotificationCenter::DefaultCenter()->PostNotification(this, "SetModeUI");
}

// The base only logs the entry; loading a scene is left to the kinds of card, which can use
// LoadGameScene.
void ModeSelectBaseButton::PlayMode() { AnalyticsEvent::LogItemClickEvent(modeName + " Enter"); }

void ModeSelectBaseButton::LoadGameScene(const std::string& sceneName) { Loading::LoadScene(sceneName, "Loading"); }
