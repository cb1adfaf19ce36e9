/*
 * Registers the render and physics types first and MeshCombiner after them, once per process even
 * when several threads ask at the same moment.
 */
#include "engine/render/batch/RenderBatchLibrary.h"

#include <mutex>

#include "engine/object/TypeInfo.h"
#include "engine/physics/PhysicsLibrary.h"
#include "engine/render/RenderLibrary.h"
#include "engine/render/batch/MeshCombiner.h"

namespace engine {

void RegisterRenderBatchLibrary() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterRenderLibrary();
    RegisterPhysicsLibrary();
    RegisterType<MeshCombiner>();
  });
}

}  // namespace engine
