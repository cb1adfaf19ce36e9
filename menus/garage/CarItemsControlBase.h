#pragma once
// The paint and wheel lists' shared data source.
#include "core/data/ItemData.h"
#include "menus/garage/CarItemsView.h"
#include "menus/garage/ScrollerControlBase.h"

class CarItemsControlBase : public ScrollerControlBase<ItemData, CarItemsView> {
  ENGINE_TYPE(CarItemsControlBase, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { ReflectBase<CarItemsControlBase>(t); }
};
