#include "ui/controls/UiControlsLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/ProcessBar.h"
#include "ui/controls/TwoStateButton.h"
#include "ui/widget/UiWidgetLibrary.h"

void RegisterUiControlsLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterUiWidgetLibrary();
    engine::RegisterType<DropDownItem>();
    engine::RegisterType<ProcessBar>();
    engine::RegisterType<TwoStateButton>();
  });
}
