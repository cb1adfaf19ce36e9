/*
 * Registers the nine Light fields with TypeInfo, each under its own member name; the header's
 * initialisers give the starting values, such as intensity 1.
 */
#include "engine/render/Light.h"

#include "engine/object/TypeInfo.h"

namespace engine {

void Light::Reflect(TypeInfo& t) {
  t.Field("type", &Light::type);
  t.Field("color", &Light::color);
  t.Field("intensity", &Light::intensity);
  t.Field("range", &Light::range);
  t.Field("spotAngle", &Light::spotAngle);
  t.Field("shadows", &Light::shadows);
  t.Field("shadowStrength", &Light::shadowStrength);
  t.Field("bounceIntensity", &Light::bounceIntensity);
  t.Field("cullingMask", &Light::cullingMask);
}

}  // namespace engine
