#pragma once
// The crane hook's link to its parking places and centre sensor, registered by the missions library.
#include "vehicles/crane/HookSensors.h"

class CraneHookSensors : public HookSensors {
 public:
  void RequestReset(engine::Behaviour* parkArea) override;
  void ClearCenterHits(engine::Behaviour* parkArea) override;
  engine::Transform* CenterTarget(engine::Behaviour* centerTrigger) override;
  void SetCenterTarget(engine::Behaviour* centerTrigger, engine::Transform* target) override;

  static CraneHookSensors& Instance();
};
