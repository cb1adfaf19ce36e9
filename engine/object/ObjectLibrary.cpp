/*
 * Registers the four basic object types with the reflection layer, once per process however many
 * times or threads call it.
 */
#include "engine/object/ObjectLibrary.h"

#include <mutex>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"

namespace engine {

void RegisterObjectLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterType<Component>();
    RegisterType<Behaviour>();
    RegisterType<GameObject>();
    RegisterType<Transform>();
  });
}

}  // namespace engine
