#pragma once
// The plane's door: opens and closes its animation on the bus messages "OpenPlaneDoor" and "ClosePlaneDoor".
#include "engine/object/Component.h"

class PlaneDoorAnim : public engine::Behaviour {
  ENGINE_TYPE(PlaneDoorAnim, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  void OpenPlaneDoor() { CrossFade("DoorAnimation_Open"); }
  void ClosePlaneDoor() { CrossFade("DoorAnimation_Close"); }

  void Start() override;

 private:
  void CrossFade(const char* state);
};
