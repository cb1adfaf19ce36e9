#pragma once
// A paint or wheel cell: a paint shows its colour on the white swatch; choosing a locked one opens the watch-advert
// pop-up for its unlock item, an owned one closes it, and either way the cell posts its change message.
#include <string>

#include "core/data/ItemData.h"
#include "engine/object/Enum.h"
#include "menus/garage/ScrollerElementViewBase.h"

class CarItemsView : public ScrollerElementViewBase<ItemData> {
  ENGINE_TYPE(CarItemsView, engine::ScrollerCellView)
 public:
  enum class ItemType { wheel = 0, paint = 1 };
  ENGINE_NESTED_ENUM(ItemType, wheel, paint)
  static void Reflect(engine::TypeInfo& t);

  ItemType type = ItemType::paint;
  std::string unlockMessage = "Do you wanna unlock this paint?";
  std::string changeDataMessage = "ChangeColor";

  void RefreshCellView() override;
  void OnClick() override;
  void ChangeData();
  void UnlockSuccess();
};
