/*
 * Registers the scene library and then the probe type, once per process, however often or from
 * whichever thread it is called.
 */
#include "engine/testing/TestingLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/scene/SceneLibrary.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine {

void RegisterTestingLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterSceneLibrary();
    RegisterType<testing::CallbackProbe>();
  });
}

}  // namespace engine
