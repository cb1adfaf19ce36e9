/*
 * Turns a button's closed flag into a push or a pop; the flag flips even without a widget manager.
 */
#include "hud/panels/PanelToggleButton.h"

#include "ui/widget/WidgetManager.h"

namespace panel_toggle {

bool Toggle(WidgetName id, bool isclose) {
  WidgetManager* m = WidgetManager::Instance();
  if (isclose) {
    if (m) m->Push(id, true, true, false, false, true);
    return false;
  }
  if (m && m->nowStackSize() > 0) m->Pop(true);
  return true;
}

}  // namespace panel_toggle
