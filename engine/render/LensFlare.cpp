/*
 * Registers the four LensFlare fields with TypeInfo, each under its own member name, and nothing
 * else.
 */
#include "engine/render/LensFlare.h"

#include "engine/object/TypeInfo.h"

namespace engine {

void LensFlare::Reflect(TypeInfo& t) {
  t.Field("brightness", &LensFlare::brightness);
  t.Field("color", &LensFlare::color);
  t.Field("fadeSpeed", &LensFlare::fadeSpeed);
  t.Field("flare", &LensFlare::flare);
}

}  // namespace engine
