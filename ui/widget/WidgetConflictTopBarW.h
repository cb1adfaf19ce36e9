#pragma once
// A widget that lays itself out, when created, for a scene with or without the top bar: its panel's top edge moves
// below the bar, and a close button or the top bar's items show.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/widget/Widget.h"

class WidgetConflictTopBarW : public Widget {
  ENGINE_TYPE(WidgetConflictTopBarW, Widget)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::RectTransform> panelRootAdjustTopAnchor;
  float topBarTopAdjustValue = -80;
  engine::Ref<engine::GameObject> closeButton;
  std::vector<engine::Ref<engine::GameObject>> itemWithTopbar;
  std::vector<engine::Ref<engine::GameObject>> itemsWithoutTopbar;
  bool hasTopBar = true;

  void CheckAdjust();
  void SetState(bool flag);

 protected:
  void OnCreate() override;
};
