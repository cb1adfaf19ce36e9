/*
 * LoadData gives the button its item and draws it locked or unlocked. A click announces the item
 * through the notification centre, tries to buy it if it was locked, and then moves the selection
 * mark to this button. Unlock is the common end of a coin purchase and of WatchBuyOk. The buttons
 * know nothing of each other: each one observes SetUnChoosed, and that message clears the old
 * mark.
 */
#include "menus/garage/ItemBuyButton.h"

#include "core/hub/Main.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/sound/AudioManager.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "menus/garage/Garage.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetManager.h"

void ItemBuyButton::Reflect(engine::TypeInfo& t) {
  t.Field("paintColor", &ItemBuyButton::paintColor)
      .Field("carlock", &ItemBuyButton::carlock)
      .Field("clickButton", &ItemBuyButton::clickButton)
      .Field("type", &ItemBuyButton::type)
      .Field("choosedImage", &ItemBuyButton::choosedImage)
      .Field("garage", &ItemBuyButton::garage);
  t.Method("OnClick", &ItemBuyButton::OnClick)
      .Method("GoShop", &ItemBuyButton::GoShop)
      .Method("WatchBuyOk", &ItemBuyButton::WatchBuyOk)
      .Method("SetUnChoosed", static_cast<void (ItemBuyButton::*)(const NotificationCenter::Notification&)>(
                                  &ItemBuyButton::SetUnChoosed));
}

void ItemBuyButton::Start() {
  // The listener holds a Ref rather than the bare pointer, so a click after the button is gone
  // does nothing.
  engine::Ref<ItemBuyButton> self(this);
  if (clickButton)
    clickButton->onClick.AddListener([self] {
      if (ItemBuyButton* b = self.Get()) b->OnClick();
    });
  NotificationCenter::DefaultCenter()->AddObserver(this, "SetUnChoosed");
  garage = transform()->root()->gameObject()->GetComponent<Garage>();
  SetUnChoosed();
}

// Missing data is treated as locked: SetLock then leaves the picture alone and only shows the lock
// image.
void ItemBuyButton::LoadData(const std::shared_ptr<ItemData>& ndata) {
  data = ndata;
  if (data && data->isunlock())
    SetUnLock();
  else
    SetLock();
}

// The paint colour is set first and suits paints as it is. Wheels and boards replace it with
// white, so that their sprite is drawn without a tint.
void ItemBuyButton::SetUnLock() {
  if (paintColor && data) {
    paintColor->color = data->paintcolor();
    if (type == ItemType::wheel) {
      paintColor->color = engine::Color::White();
      paintColor->sprite = GetIcon("Icon/WheelIcon/" + data->icon());
    } else if (type == ItemType::board) {
      paintColor->sprite = GetIcon("Icon/WheelIconInstalled");
      paintColor->color = engine::Color::White();
    }
  }
  if (carlock) ToggleOjectActive(carlock->gameObject(), false);
}

void ItemBuyButton::SetLock() {
  if (paintColor && data) {
    if (type == ItemType::paint) {
      // A locked paint is shown at half brightness and fully opaque: a colour of 1, 0.6, 0.2
      // becomes 0.5, 0.3, 0.1 with alpha 1.
      const engine::Color c = data->paintcolor();
      paintColor->color = engine::Color{c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, 1};
    } else if (type == ItemType::wheel) {
      paintColor->sprite = GetIcon("Icon/WheelIcon/" + data->icon());
    }
  }
  if (carlock) ToggleOjectActive(carlock->gameObject(), true);
}

// The lock state is read before anything can change it. ChangeData comes ahead of the purchase, so
// the item is announced even when the coins fall short. SetUnChoosed also reaches this button, so
// SetChoosed has to come last or the mark would be cleared again.
void ItemBuyButton::OnClick() {
  engine::AudioManager::PlaySound("Menu_Click01");
  const bool wasLocked = data && !data->isunlock();
  ChangeData();
  if (wasLocked) BuyYes();
  NotificationCenter::DefaultCenter()->PostNotification(this, "SetUnChoosed");
  SetChoosed();
}

void ItemBuyButton::ChangeData() {
  const char* message = type == ItemType::paint   ? "ChangeColor"
                        : type == ItemType::wheel ? "ChangeWheel"
                                                  : "ChangeBoard";
  NotificationCenter::DefaultCenter()->PostNotification(this, message);
}

// Coins equal to the price are enough. With 300 coins and a price of 500 nothing is spent and the
// question is shown; with 500 the coins are spent first and the item is unlocked after that.
void ItemBuyButton::BuyYes() {
  if (!data) return;
  auto user = Main::Sington()->GetUserData();
  if (!user || user->money() < data->money()) {
    // Declining asks again: the purchase is tried once more while the coins are short.
    InfoWindowsCtrl::AddInfo(gameObject(), "Not enough cash!\nDo you wanna buy some?", "GoShop", false, "OnClick");
    return;
  }
  Main::Sington()->SpendCash(data->money());
  Unlock();
}

void ItemBuyButton::WatchBuyOk() { Unlock(); }

// Needs data to be set. The item is marked as owned before the picture is redrawn and before
// ChangeData posts its message a second time, so receivers now see an unlocked item.
void ItemBuyButton::Unlock() {
  data->isunlock(true);
  SetUnLock();
  ChangeData();
  engine::AudioManager::PlaySound("Buy");
}

void ItemBuyButton::GoShop() {
  if (auto* manager = WidgetManager::Instance()) manager->Push(WidgetName::ShopPanle, true, true, false, false, true);
}

void ItemBuyButton::SetChoosed() {
  if (choosedImage) ToggleOjectActive(choosedImage->gameObject(), true);
}
void ItemBuyButton::SetUnChoosed() {
  if (choosedImage) ToggleOjectActive(choosedImage->gameObject(), false);
}
