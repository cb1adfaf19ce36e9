/*
 * Keeps the flag that panel_toggle::Toggle reads and replaces, so successive clicks alternate
 * between push and pop.
 */
#include "hud/panels/SettingBtn.h"

#include "hud/panels/PanelToggleButton.h"

void SettingBtn::Reflect(engine::TypeInfo& t) {
  t.Field("isclose", &SettingBtn::isclose);
  t.Method("goSetting", &SettingBtn::goSetting).Method("closeSetting", &SettingBtn::closeSetting);
}

void SettingBtn::goSetting() { isclose = panel_toggle::Toggle(WidgetName::SettingPanel, isclose); }
