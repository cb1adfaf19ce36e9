/*
 * Turns the press and release of a throttle button into a virtual axis value, reading the gear
 * toggle only at the moment of the press.
 */
#include "vehicles/input/ThrottleCtrl1.h"

#include "engine/axes/VirtualInput.h"

void ThrottleCtrl1::Reflect(engine::TypeInfo& t) {
  t.Field("gears", &ThrottleCtrl1::gears);
  t.Field("Name", &ThrottleCtrl1::Name);
  t.Method("OnThrottleDown", &ThrottleCtrl1::OnThrottleDown);
  t.Method("OnThrottleUp", &ThrottleCtrl1::OnThrottleUp);
}

void ThrottleCtrl1::OnThrottleDown() {
  engine::Toggle* g = gears.Get();
  // A missing toggle counts as not forward.
  if (g && g->isOn())
    engine::VirtualInput::SetAxisPositive(Name);
  else
    engine::VirtualInput::SetAxisNegative(Name);
}

void ThrottleCtrl1::OnThrottleUp() { engine::VirtualInput::SetAxisZero(Name); }
