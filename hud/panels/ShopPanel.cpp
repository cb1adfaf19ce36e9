/*
 * Fills the coin shop's cells from the shop records. OnCreate first collects the cells into
 * cashButton, then FreshDate pairs cells, records and backgrounds by index. FreshDate can run
 * again alone to refill the same cells, but it does nothing until searchItems has found some.
 */
#include "hud/panels/ShopPanel.h"

#include <string>

#include "core/data/DataStoreExtensions.h"
#include "core/hub/Main.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "ui/widget/UpperLinks.h"
#include "ui/widget/WidgetManager.h"

void ShopPanel::Reflect(engine::TypeInfo& t) {
  t.Field("cashIcon", &ShopPanel::cashIcon).Field("cashPanel", &ShopPanel::cashPanel);
  t.Method("closeSelf", &ShopPanel::closeSelf)
      .Method("FreshDate", &ShopPanel::FreshDate)
      .Method("OnCashButtonClick", &ShopPanel::OnCashButtonClick)
      .Method("OnDiamondButtonClick", &ShopPanel::OnDiamondButtonClick)
      .Method("OnTokenButtonClick", &ShopPanel::OnTokenButtonClick);
}

void ShopPanel::OnCreate() {
  searchItems();
  FreshDate();
}

void ShopPanel::searchItems() {
  // Clearing first keeps a repeated search from listing a cell twice; without a cashPanel the list
  // stays empty.
  cashButton.clear();
  if (!cashPanel) return;
  for (BuyCashButton* b : cashPanel->GetComponentsInChildren<BuyCashButton>(true)) cashButton.emplace_back(b);
}

// Keys without a record are dropped, so later records move up a cell. With 4 cells and 3 records,
// cells 0 to 2 are filled and cell 3 is hidden; with 5 records, the last one is not shown.
void ShopPanel::FreshDate() {
  std::vector<std::shared_ptr<ShopData>> records;
  for (const std::string& key : DataStoreExtensions::GetKeysList<ShopData>())
    if (key.find("cash") != std::string::npos)
      if (auto record = Main::Sington()->GetShopData(key)) records.push_back(record);
  for (size_t i = 0; i < cashButton.size(); ++i) {
    BuyCashButton* cell = cashButton[i].Get();
    if (!cell) continue;
    if (i >= records.size()) {
      engine::Log::Error("Shop cell " + std::to_string(i) + " (" + cell->gameObject()->name() +
                             ") has no \"cash\" record; it is hidden");
      ToggleOjectActive(cell->gameObject(), false);
      continue;
    }
    cell->FillInfo(records[i]);
    auto* image = cell->GetComponent<engine::Image>();
    if (i >= cashIcon.size() || !cashIcon[i]) {
      engine::Log::Error("Shop cell " + std::to_string(i) + " (" + records[i]->Key + ") has no background");
    } else if (image) {
      image->sprite = cashIcon[i];
      image->SetNativeSize();
    }
  }
}

void ShopPanel::closeSelf() {
  WidgetManager* m = WidgetManager::Instance();
  if (m && m->nowStackSize() > 0) m->Pop(true);
}
