/*
 * Closes the panel by popping the widget stack, and does nothing when there is no manager or the
 * stack is empty.
 */
#include "hud/panels/_DailyPanelW.h"

#include "ui/widget/WidgetManager.h"

void _DailyPanelW::Reflect(engine::TypeInfo& t) {
  t.Method("onClose", &_DailyPanelW::onClose)
      .Method("onClaim", &_DailyPanelW::onClaim)
      .Method("onWatchClaim", &_DailyPanelW::onWatchClaim);
}

void _DailyPanelW::onClose() {
  WidgetManager* m = WidgetManager::Instance();
  if (m && m->nowStackSize() > 0) m->Pop(true);
}
