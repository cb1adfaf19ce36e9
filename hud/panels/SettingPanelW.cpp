/*
 * Shows or hides tweens found by name and keeps no state of its own; Reflect publishes the
 * handlers by name, so renaming one breaks callers using that name.
 */
#include "hud/panels/SettingPanelW.h"

#include "ui/widget/UITween.h"

void SettingPanelW::Reflect(engine::TypeInfo& t) {
  t.Method("showhousead", &SettingPanelW::showhousead)
      .Method("hidehousead", &SettingPanelW::hidehousead)
      .Method("start", &SettingPanelW::start)
      .Method("OnProMode", &SettingPanelW::OnProMode);
}

void SettingPanelW::showhousead() { UITween::ShowTween("housead", true); }
void SettingPanelW::hidehousead() { UITween::HideTween("housead", true); }
void SettingPanelW::start() { UITween::ShowTween("settingbtn", true); }
