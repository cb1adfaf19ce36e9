#include "ui/GameUiLibrary.h"

#include <mutex>

#include "core/scenes/CoreScenesLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/UiLibrary.h"
#include "ui/DropDownItem.h"
#include "ui/ProcessBar.h"
#include "ui/TwoStateButton.h"
#include "ui/UITween.h"
#include "ui/UITweenList.h"

void RegisterGameUiLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterCoreScenesLibrary();
    engine::RegisterUiLibrary();
    engine::RegisterType<ProcessBar>();
    engine::RegisterType<TwoStateButton>();
    engine::RegisterType<UITween>();
    engine::RegisterType<UITweenList>();
    engine::RegisterType<DropDownItem>();
  });
}
