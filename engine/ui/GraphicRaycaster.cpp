#include "engine/ui/GraphicRaycaster.h"

namespace engine {

ENGINE_REGISTER(GraphicRaycaster)

void GraphicRaycaster::Reflect(TypeInfo& t) {
  t.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

}  // namespace engine
