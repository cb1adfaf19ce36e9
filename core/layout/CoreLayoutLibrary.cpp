/*
 * Registers the layout components as engine types, after the scene library they build on; repeated
 * calls do nothing more.
 */
#include "core/layout/CoreLayoutLibrary.h"

#include <mutex>

#include "core/layout/EasyPrefabExData.h"
#include "core/layout/EasyPrefabNode.h"
#include "engine/object/TypeInfo.h"
#include "engine/scene/SceneLibrary.h"

void RegisterCoreLayoutLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    engine::RegisterSceneLibrary();
    engine::RegisterType<EasyPrefabExData>();
    engine::RegisterType<EasyPrefabNode>();
  });
}
