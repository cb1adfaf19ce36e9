#pragma once
// A throttle button on the button-style axes: +1 in the forward gear, -1 otherwise, 0 when released.
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Toggle.h"

class ThrottleCtrl1 : public engine::Behaviour {
  ENGINE_TYPE(ThrottleCtrl1, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<engine::Toggle> gears;  // on: forward gear
  std::string Name;

  void OnThrottleDown();
  void OnThrottleUp();
};
