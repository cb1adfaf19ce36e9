#pragma once
// The paint list of the garage's shown vehicle.
#include "menus/garage/CarItemsControlBase.h"

class PaintItemControl : public CarItemsControlBase {
  ENGINE_TYPE(PaintItemControl, CarItemsControlBase)
 public:
  static void Reflect(engine::TypeInfo&) {}
  std::vector<std::shared_ptr<ItemData>> targetList() const override;
};
