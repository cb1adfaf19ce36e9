/*
 * Registers the engine's object types first, then this library's own components, once per process
 * even when several threads call it together.
 */
#include "core/util/CoreUtilLibrary.h"

#include <mutex>

#include "core/util/DelayDistroy.h"
#include "core/util/Dontde.h"
#include "engine/object/ObjectLibrary.h"
#include "engine/object/TypeInfo.h"

void RegisterCoreUtilLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterObjectLibrary();
    engine::RegisterType<DelayDistroy>();
    engine::RegisterType<Dontde>();
  });
}
