#pragma once
// The coin shop's tab: its cells, found under `cashPanel`, filled in order from the coin-shop records whose key
// contains "cash", each cell's background from `cashIcon`.
#include <memory>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/UITexture.h"
#include "hud/panels/BuyCashButton.h"
#include "ui/widget/Widget.h"

class ShopPanel : public Widget {
  ENGINE_TYPE(ShopPanel, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::vector<engine::Ref<BuyCashButton>> cashButton;
  std::vector<std::shared_ptr<engine::UITexture>> cashIcon;
  engine::Ref<engine::GameObject> cashPanel;

  void searchItems();
  // A cell without a record is switched off and one without a background keeps its own, each with an error.
  void FreshDate();
  void closeSelf();
  void OnCashButtonClick() {}
  void OnDiamondButtonClick() {}
  void OnTokenButtonClick() {}

 protected:
  void OnCreate() override;
};
