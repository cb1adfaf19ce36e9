/*
 * Runs the endless mode's card: it displays the mode record, sells the mode while locked and opens
 * the garage once unlocked. UpdateData copies the record into the card, and OnClick chooses
 * between buying and entering by the copied isLock. A purchase ends in SetLock and a notification,
 * so the card changes without another UpdateData.
 */
#include "menus/modes/EndlessMode.h"

#include "core/hub/NotificationCenter.h"
#include "core/scenes/Loading.h"
#include "engine/core/Log.h"
#include "engine/sound/AudioManager.h"
#include "menus/modes/ModeBuyGold.h"
#include "ui/widget/UpperLinks.h"

void EndlessMode::Reflect(engine::TypeInfo& t) {
  t.Field("bgImage", &EndlessMode::bgImage)
      .Field("modeNameText", &EndlessMode::modeNameText)
      .Field("lockObj", &EndlessMode::lockObj)
      .Field("isLock", &EndlessMode::isLock)
      .Field("price", &EndlessMode::price)
      .Field("priceText", &EndlessMode::priceText)
      .Field("introInfo", &EndlessMode::introInfo)
      .Field("tapToEnter", &EndlessMode::tapToEnter);
  t.Method("OnClick", &EndlessMode::OnClick).Method("BuyMode", &EndlessMode::BuyMode);
}

void EndlessMode::UpdateData(const std::shared_ptr<ModeDataData>& record) {
  // A null record leaves the card as it was.
  if (!record) return;
  if (bgImage) bgImage->sprite = GetIcon("Icon/ModeIcon_Big/" + record->icon());
  if (modeNameText) modeNameText->text = record->modeName_Show();
  SetLock(!record->isunlock());
  price = record->money();
  if (priceText) priceText->text = std::to_string(record->money());
  if (introInfo) introInfo->text = record->info();
}

// The one place that changes the lock, keeping the flag, lock picture, enter hint and grey tint in
// step; setting isLock alone would leave the card looking wrong.
void EndlessMode::SetLock(bool value) {
  ToggleOjectActive(lockObj.Get(), value);
  isLock = value;
  ToggleOjectActive(tapToEnter.Get(), !value);
  SetGray(bgImage.Get(), value);
}

void EndlessMode::OnClick() {
  engine::AudioManager::PlaySound("Menu_Click01");
  if (isLock)
    BuyMode();
  else
    Loading::LoadScene("Garage", "Loading");
}

void EndlessMode::BuyMode() {
  engine::Log::Info("BuyLevelYes");
  // Stops on false, with the card still locked and no notification sent.
  if (!BuyModeWithGold(gameObject(), price)) return;
  SetLock(false);
  NotificationCenter::DefaultCenter()->PostNotification(this, "FreshmodeButtonState");
}
