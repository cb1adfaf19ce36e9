#pragma once
// Hands the player a vehicle held in place until then (the plane on its airstrip): at set-up the vehicle goes to
// the top of the scene and is held still; the first start frees it and gives it control, and completes. A later
// start does nothing, so a jump back to it halts its branch.
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "vehicles/control/VehicleMachineCtrl.h"

class PlaneNode : public MissionNode {
  ENGINE_TYPE(PlaneNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<VehicleMachineCtrl> vehicleMachineCtrl;
  bool doOnce = true;

  void MissionInit() override;
  void MissionStart() override;
};
