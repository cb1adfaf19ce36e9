/*
 * Drives two object lists from one flag, the off list always receiving the opposite value and
 * being set last.
 */
#include "vehicles/accessories/FlashLight.h"

#include "ui/widget/UpperLinks.h"

void FlashLight::Reflect(engine::TypeInfo& t) {
  t.Field("onStateFlags", &FlashLight::onStateFlags);
  t.Field("offStateFlags", &FlashLight::offStateFlags);
  t.Method("SetLightState", &FlashLight::SetLightState);
}

void FlashLight::SetLightState(bool on) {
  ToggleOjectActive(onStateFlags, on);
  ToggleOjectActive(offStateFlags, !on);
}
