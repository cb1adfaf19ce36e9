#pragma once
// Waits until the current vehicle's crane stands unfolded for work (or a button binding calls DoOver).
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "vehicles/crane/CraneControl.h"

class ButtonCheckNode : public MissionNode {
  ENGINE_TYPE(ButtonCheckNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool doOnce = true;
  engine::Ref<CraneControl> craneControl;

  void MissionStart() override;
  void Update() override;
  void DoOver() { MissionComplete(); }
};
