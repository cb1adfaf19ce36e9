/*
 * Registers the object library, then the template and text loaders, inside std::call_once, so a
 * thread arriving during the first call waits until everything is registered.
 */
#include "engine/scene/SceneLibrary.h"

#include <mutex>

#include "engine/object/ObjectLibrary.h"
#include "engine/object/TypeInfo.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Template.h"

namespace engine {

void RegisterSceneLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterObjectLibrary();
    Resources::RegisterLoader<Template>("Template", {".json"}, &LoadTemplateAsset);
    Resources::RegisterLoader<TextAsset>("TextAsset", {".txt", ".json", ".bytes", ".csv", ".xml"}, &LoadTextAsset);
  });
}

}  // namespace engine
