/*
 * Registers the scroll list's types once per process, after the UI and scene libraries; later
 * calls return without registering again, and concurrent ones wait for the first.
 */
#include "engine/scroller/ScrollerLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/scroller/Scroller.h"
#include "engine/scroller/ScrollerCellView.h"
#include "engine/ui/UiLibrary.h"

namespace engine {

void RegisterScrollerLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterUiLibrary();
    RegisterSceneLibrary();
    RegisterType<Scroller>();
    RegisterType<ScrollerCellView>();
  });
}

}  // namespace engine
