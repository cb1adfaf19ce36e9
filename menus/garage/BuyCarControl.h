#pragma once
// The garage's vehicle carousel list: the current mode's vehicles.
#include "core/data/CarData.h"
#include "menus/garage/BuyCarItemView.h"
#include "menus/garage/ScrollerControlBase.h"

class BuyCarControl : public ScrollerControlBase<CarData, BuyCarItemView> {
  ENGINE_TYPE(BuyCarControl, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { ReflectBase<BuyCarControl>(t); }
  std::vector<std::shared_ptr<CarData>> targetList() const override;
};
