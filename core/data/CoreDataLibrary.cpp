/*
 * Registers the object library and hands initDataFlag to the runtime as a per-game static with the
 * value true, once.
 */
#include "core/data/CoreDataLibrary.h"

#include <mutex>

#include "core/data/DataStoreExtensions.h"
#include "engine/object/ObjectLibrary.h"
#include "engine/runtime/Runtime.h"

void RegisterCoreDataLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterObjectLibrary();
    engine::Runtime::AddPerGameStatic(DataStoreExtensions::initDataFlag, true);
  });
}
