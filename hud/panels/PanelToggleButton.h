#pragma once
// What the settings and daily buttons share: a click pushes their panel when it counts as closed, else pops the top
// widget (whichever it is) and counts the panel as closed.
#include "ui/widget/WidgetName.h"

namespace panel_toggle {

// Returns the new "closed" state.
bool Toggle(WidgetName id, bool isclose);

}  // namespace panel_toggle
