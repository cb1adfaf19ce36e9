/*
 * Switches shadows off in one pass at creation; renderers added later keep their own mode.
 */
#include "tools/utilities/SetDontCastShadow.h"

#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"

void SetDontCastShadow::SetItems() {
  for (engine::Renderer* r : GetComponentsInChildren<engine::Renderer>(false))
    r->shadowCastingMode = engine::ShadowCastingMode::Off;
}
