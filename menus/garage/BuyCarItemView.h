#pragma once
// A vehicle thumbnail of the garage's carousel list; a tap brings it to the centre.
#include "core/data/CarData.h"
#include "menus/garage/ScrollerElementViewBase.h"

class BuyCarItemView : public ScrollerElementViewBase<CarData> {
  ENGINE_TYPE(BuyCarItemView, engine::ScrollerCellView)
 public:
  static void Reflect(engine::TypeInfo& t) {
    ReflectBase<BuyCarItemView>(t);
    t.Method("OnClick", &BuyCarItemView::OnClick);
  }
  void OnClick() override { OnClick_Jump(); }
};
