/*
 * Passes isclose to the shared toggle and stores the returned state for the next press.
 */
#include "hud/panels/DailyBtn.h"

#include "hud/panels/PanelToggleButton.h"

void DailyBtn::Reflect(engine::TypeInfo& t) {
  t.Field("isclose", &DailyBtn::isclose);
  t.Method("goDaily", &DailyBtn::goDaily);
}

void DailyBtn::goDaily() { isclose = panel_toggle::Toggle(WidgetName::DailyPanel, isclose); }
