#pragma once
// An item button of earlier garage screens: shows a paint, wheel or board with its lock, and buys a locked one with
// coins. Declining the not-enough-cash question asks again while the coins are short.
#include <memory>

#include "core/data/ItemData.h"
#include "core/hub/NotificationCenter.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Garage;

class ItemBuyButton : public engine::Behaviour {
  ENGINE_TYPE(ItemBuyButton, engine::Behaviour)
 public:
  enum class ItemType { wheel = 0, paint = 1, board = 2 };
  ENGINE_NESTED_ENUM(ItemType, wheel, paint, board)
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Image> paintColor;
  engine::Ref<engine::Image> carlock;
  std::shared_ptr<ItemData> data;
  engine::Ref<engine::Button> clickButton;
  ItemType type = ItemType::wheel;
  engine::Ref<engine::Image> choosedImage;
  engine::Ref<Garage> garage;

  void Start() override;
  void LoadData(const std::shared_ptr<ItemData>& ndata);
  void SetUnLock();
  void SetLock();
  void OnClick();
  void ChangeData();
  void BuyYes();
  void WatchBuyOk();
  void GoShop();
  void SetChoosed();
  void SetUnChoosed();
  void SetUnChoosed(const NotificationCenter::Notification&) { SetUnChoosed(); }

 private:
  void Unlock();
};
