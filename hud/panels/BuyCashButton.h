#pragma once
// One cell of the coin shop, filled from a coin-shop record: its icon, price and amount, its hot mark. A token-key
// pack cell sells keys for coins, or asks whether to buy more cash when the coins do not cover it.
#include <memory>

#include "core/data/DataKeys.h"
#include "core/data/ShopData.h"
#include "core/hub/SDKComponent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BuyCashButton : public SDKComponent {
  ENGINE_TYPE(BuyCashButton, SDKComponent)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool isHot = false;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> addCoinText;
  engine::Ref<engine::Image> hotImage;
  engine::Ref<engine::Button> clickButton;
  engine::Ref<engine::Image> iconImage;
  ItemTypeDataKeys itemType = ItemTypeDataKeys::CashPack;
  std::shared_ptr<ShopData> data;

  void Reset();
  void Start() override;
  void FillInfo(const std::shared_ptr<ShopData>& shopDate);
  void ClickBuy();
  void GoShop();
};
