/*
 * Keeps the pedal's axis sign and the visible gear button in step: each handler sets the
 * multiplier and swaps the two buttons.
 */
#include "hud/ingame/DirCtrl.h"

#include "engine/object/GameObject.h"
#include "ui/widget/UpperLinks.h"

void DirCtrl::Reflect(engine::TypeInfo& t) {
  t.Field("button", &DirCtrl::button);
  t.Field("dButton", &DirCtrl::dButton);
  t.Field("rButton", &DirCtrl::rButton);
  t.Method("OnUp", &DirCtrl::OnUp);
  t.Method("OnDown", &DirCtrl::OnDown);
}

void DirCtrl::OnUp() {
  // The references are checked one by one, so a missing gear button does not stop the axis from
  // switching.
  if (button) button->SetAxisMultiplier(1);
  if (rButton) ToggleOjectActive(rButton->gameObject(), false);
  if (dButton) ToggleOjectActive(dButton->gameObject(), true);
}

void DirCtrl::OnDown() {
  if (rButton) ToggleOjectActive(rButton->gameObject(), true);
  if (dButton) ToggleOjectActive(dButton->gameObject(), false);
  if (button) button->SetAxisMultiplier(-1);
}
