#pragma once
// A vehicle thumbnail of the garage's carousel list; a tap brings it to the centre.
#include <algorithm>
#include <string>

#include "core/data/CarData.h"
#include "engine/ui/RectTransform.h"
#include "menus/garage/ScrollerElementViewBase.h"

class BuyCarItemView : public ScrollerElementViewBase<CarData> {
  ENGINE_TYPE(BuyCarItemView, engine::ScrollerCellView)
 public:
  static void Reflect(engine::TypeInfo& t) {
    ReflectBase<BuyCarItemView>(t);
    t.Method("OnClick", &BuyCarItemView::OnClick);
  }
  void OnClick() override { OnClick_Jump(); }
  // A vehicle's `icon` is a sprite name under the vehicle pictures' folder, as the garage's preview buttons read it.
  std::string IconPath() const override { return "Icon/VehicleIcon/" + _data->icon(); }
  // The vehicle pictures are drawn large for the level list; in a cell one is shrunk to fit, keeping its shape.
  void RefreshCellView() override {
    ScrollerElementViewBase<CarData>::RefreshCellView();
    auto* cell = dynamic_cast<engine::RectTransform*>(gameObject()->transform());
    engine::RectTransform* picture = view ? view->rectTransform() : nullptr;
    if (!view || !view->sprite || !cell || !picture) return;
    const engine::Vector2 size = picture->sizeDelta();
    const engine::Rect box = cell->rect();
    if (size.x <= 0 || size.y <= 0 || box.width <= 0 || box.height <= 0) return;
    const float scale = std::min({box.width / size.x, box.height / size.y, 1.0f});
    picture->SetSizeDelta({size.x * scale, size.y * scale});
  }
};
