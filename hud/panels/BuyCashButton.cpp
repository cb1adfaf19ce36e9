/*
 * Binds one shop record to a cell and sells its key pack. FillInfo must run before a click can
 * buy, since it sets the record and item type that ClickBuy checks. ClickBuy then either pays and
 * credits at once or opens a dialog whose Yes answer comes back as GoShop.
 */
#include "hud/panels/BuyCashButton.h"

#include <stdexcept>
#include <string>

#include "core/hub/Main.h"
#include "core/util/QuarnetMethod.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/object/GameObject.h"
#include "hud/panels/InfoWindowsCtrl.h"
#include "hud/panels/TopBarW.h"
#include "ui/widget/UpperLinks.h"

void BuyCashButton::Reflect(engine::TypeInfo& t) {
  t.Field("isHot", &BuyCashButton::isHot)
      .Field("priceText", &BuyCashButton::priceText)
      .Field("addCoinText", &BuyCashButton::addCoinText)
      .Field("hotImage", &BuyCashButton::hotImage)
      .Field("clickButton", &BuyCashButton::clickButton)
      .Field("iconImage", &BuyCashButton::iconImage)
      .Field("itemType", &BuyCashButton::itemType);
  // The dialog answers by method name, so "GoShop" here must match the string ClickBuy passes to
  // AddInfo.
  t.Method("ClickBuy", &BuyCashButton::ClickBuy).Method("GoShop", &BuyCashButton::GoShop);
}

void BuyCashButton::Reset() { clickButton = GetComponent<engine::Button>(); }

void BuyCashButton::Start() {
  if (!clickButton) Reset();
  // The listener holds a Ref rather than a bare pointer, so a click after this cell is destroyed
  // does nothing.
  engine::Ref<BuyCashButton> self(this);
  if (clickButton)
    clickButton->onClick.AddListener([self] {
      if (self) self->ClickBuy();
    });
}

void BuyCashButton::FillInfo(const std::shared_ptr<ShopData>& shopDate) {
  data = shopDate;
  if (!data) return;
  isHot = data->isHot();
  gameObject()->SetName(data->Key);
  const std::shared_ptr<UnLockItemData> item = data->unLockItem();
  if (item) {
    if (iconImage) iconImage->sprite = GetIcon(item->firstPurchaseIcon());
    const std::shared_ptr<ItemTypeData> type = item->itemType();
    try {
      // A name that fails to parse is logged, and itemType keeps its previous value.
      itemType = QuarnetMethod::ParseEumn<ItemTypeDataKeys>(type ? type->Key : "");
    } catch (const std::invalid_argument& e) {
      engine::Log::Error(data->Key + ": " + e.what());
    }
    if (itemType == ItemTypeDataKeys::TokenKeyPack) {
      if (priceText) priceText->text = QuarnetMethod::ToSeparatedNumber(std::to_string(item->coin()), 3, ",");
      if (addCoinText) addCoinText->text = std::to_string(item->tokenKey());
    }
  }
  if (hotImage) ToggleOjectActive(hotImage->gameObject(), isHot);
}

void BuyCashButton::ClickBuy() {
  if (!data || itemType != ItemTypeDataKeys::TokenKeyPack) return;
  const std::shared_ptr<UnLockItemData> item = data->unLockItem();
  if (!item) return;
  // Coins are checked before payment; with too few, the question opens and nothing is charged.
  if (!Main::CheckEnoughtMoney(item->coin(), false, false)) {
    InfoWindowsCtrl::AddInfo(gameObject(), InfoWindowsCtrl::notenoughMoney, "GoShop", false, "");
    return;
  }
  Main::PayMoeny(item->coin(), false, false, false);
  Main::EarnMoney(item->tokenKey(), true, false, true);
}

void BuyCashButton::GoShop() {
  if (TopBarW* bar = engine::FindObjectOfType<TopBarW>()) bar->OnCashClick();
}
