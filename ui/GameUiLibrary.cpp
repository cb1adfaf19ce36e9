#include "ui/GameUiLibrary.h"

#include <mutex>

#include "core/scenes/CoreScenesLibrary.h"
#include "engine/object/TypeInfo.h"
#include "ui/DropDownItem.h"

void RegisterGameUiLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreScenesLibrary();
    engine::RegisterType<DropDownItem>();
  });
}
