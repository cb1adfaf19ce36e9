#include "ui/GameUiLibrary.h"

#include <mutex>

#include "core/scenes/CoreScenesLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/runtime/Runtime.h"
#include "ui/DropDownItem.h"
#include "ui/ProcessBar.h"
#include "ui/TwoStateButton.h"
#include "ui/UITween.h"

void RegisterGameUiLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreScenesLibrary();
    engine::RegisterType<DropDownItem>();
    engine::RegisterType<ProcessBar>();
    engine::RegisterType<TwoStateButton>();
    engine::RegisterType<UITween>();
    engine::Runtime::AddStaticReset([] { UITween::ResetRegistry(); });
  });
}
