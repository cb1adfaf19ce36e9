/*
 * Makes the raycaster's setting available by name to reflection.
 */
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

void GraphicRaycaster::Reflect(TypeInfo& t) {
  t.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

}  // namespace engine
