#pragma once
// Folds the nearest crane and parks its truck at the end of a crane level.
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "vehicles/control/VehicleMachineCtrl.h"

class FoldCraneNode : public MissionNode {
  ENGINE_TYPE(FoldCraneNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<VehicleMachineCtrl> carMachineCtrl;

  void MissionStart() override;
  void ResetCrane();
  void FoldOver();
};
