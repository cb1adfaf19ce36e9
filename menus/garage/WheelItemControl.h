#pragma once
// The wheel list of the garage's shown vehicle.
#include "menus/garage/CarItemsControlBase.h"

class WheelItemControl : public CarItemsControlBase {
  ENGINE_TYPE(WheelItemControl, CarItemsControlBase)
 public:
  static void Reflect(engine::TypeInfo&) {}
  std::vector<std::shared_ptr<ItemData>> targetList() const override;
};
