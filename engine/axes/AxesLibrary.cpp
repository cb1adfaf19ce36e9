/*
 * Registers the types of the axis components once per process however often it is called, after
 * the UI library's own registration.
 */
#include "engine/axes/AxesLibrary.h"

#include <mutex>

#include "engine/axes/AxisButton.h"
#include "engine/axes/TouchPad.h"
#include "engine/object/TypeInfo.h"
#include "engine/ui/UiLibrary.h"

namespace engine {

void RegisterAxesLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterUiLibrary();
    RegisterType<AxisButton>();
    RegisterType<TouchPad>();
  });
}

}  // namespace engine
