/*
 * Picks one of two layouts for a widget by asking UpperLinks whether the scene has a top bar. The
 * question is put once at creation; a bar that comes or goes later has an effect only when
 * CheckAdjust is called again.
 */
#include "ui/widget/WidgetConflictTopBarW.h"

#include "engine/object/GameObject.h"
#include "ui/widget/UpperLinks.h"

void WidgetConflictTopBarW::Reflect(engine::TypeInfo& t) {
  t.Field("panelRootAdjustTopAnchor", &WidgetConflictTopBarW::panelRootAdjustTopAnchor)
      .Field("topBarTopAdjustValue", &WidgetConflictTopBarW::topBarTopAdjustValue)
      .Field("closeButton", &WidgetConflictTopBarW::closeButton)
      .Field("itemWithTopbar", &WidgetConflictTopBarW::itemWithTopbar)
      .Field("itemsWithoutTopbar", &WidgetConflictTopBarW::itemsWithoutTopbar);
  t.Method("CheckAdjust", &WidgetConflictTopBarW::CheckAdjust);
}

void WidgetConflictTopBarW::OnCreate() {
  // The base picks up the widget's own tween here, so an override has to keep this call.
  Widget::OnCreate();
  CheckAdjust();
}

void WidgetConflictTopBarW::CheckAdjust() { SetState(UpperLinks::TopBarExists()); }

void WidgetConflictTopBarW::SetState(bool flag) {
  hasTopBar = flag;
  // The default gives {0, -80} with a bar and {0, 0} without. The value is set and not added, so
  // repeated calls do not pile up.
  if (panelRootAdjustTopAnchor) panelRootAdjustTopAnchor->SetOffsetMax({0, flag ? topBarTopAdjustValue : 0.0f});
  ToggleOjectActive(closeButton.Get(), !flag);
  ToggleOjectActive(itemWithTopbar, flag);
  ToggleOjectActive(itemsWithoutTopbar, !flag);
}
