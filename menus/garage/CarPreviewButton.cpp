/*
 * Shows one car as a thumbnail and makes it the garage's current car when tapped. Start draws the
 * icon from the data, so LoadData belongs before it; data that arrives later needs a call to
 * LoadIcon as well. The chosen mark works by broadcast, with the buttons observing SetUnChoosed
 * from Start on.
 */
#include "menus/garage/CarPreviewButton.h"

#include "engine/object/Find.h"
#include "engine/sound/AudioManager.h"
#include "menus/garage/Garage.h"
#include "menus/garage/UnlockAnimate.h"
#include "ui/widget/UpperLinks.h"

void CarPreviewButton::Reflect(engine::TypeInfo& t) {
  t.Field("carView", &CarPreviewButton::carView)
      .Field("lockObj", &CarPreviewButton::lockObj)
      .Field("clickButton", &CarPreviewButton::clickButton)
      .Field("garage", &CarPreviewButton::garage)
      .Field("number", &CarPreviewButton::number)
      .Field("choosedImage", &CarPreviewButton::choosedImage);
  t.Method("OnClick", &CarPreviewButton::OnClick)
      .Method("SetUnChoosed", static_cast<void (CarPreviewButton::*)(const NotificationCenter::Notification&)>(
                                  &CarPreviewButton::SetUnChoosed));
}

void CarPreviewButton::Start() {
  NotificationCenter::DefaultCenter()->AddObserver(this, "SetUnChoosed");
  LoadIcon();
}

void CarPreviewButton::LoadIcon() {
  if (carView && data) carView->sprite = GetIcon("Icon/VehicleIcon/" + data->icon());
}

void CarPreviewButton::LoadData(const std::shared_ptr<CarData>& carData) {
  data = carData;
  // Sets only the lock, not the icon; null data leaves the lock as it was.
  if (data) SetLock(!data->isunlock());
}

void CarPreviewButton::SetLock(bool setLock) { ToggleOjectActive(lockObj.Get(), setLock); }

void CarPreviewButton::OnClick() {
  SetChoosed();
  engine::AudioManager::PlaySound("Menu_Click01");
  // A locked car becomes the current one too; the lock only adds the shake below.
  if (Garage* g = garage.Get()) g->nowCar = number;
  if (data && !data->isunlock())
    if (auto* shake = engine::FindObjectOfType<UnlockAnimate>()) shake->shake();
  // The message reaches this button as well and takes its mark off, hence the second SetChoosed
  // after it.
  NotificationCenter::DefaultCenter()->PostNotification(this, "SetUnChoosed");
  SetChoosed();
}

void CarPreviewButton::SetChoosed() {
  if (choosedImage) ToggleOjectActive(choosedImage->gameObject(), true);
}
void CarPreviewButton::SetUnChoosed() {
  if (choosedImage) ToggleOjectActive(choosedImage->gameObject(), false);
}
