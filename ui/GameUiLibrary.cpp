/*
 * Registers the widget and controls libraries once per process, even when threads race.
 */
#include "ui/GameUiLibrary.h"

#include <mutex>

#include "ui/controls/UiControlsLibrary.h"
#include "ui/widget/UiWidgetLibrary.h"

void RegisterGameUiLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterUiWidgetLibrary();
    RegisterUiControlsLibrary();
  });
}
