/*
 * Finds the user crane nearest to the step, calls ChangeControl(false) on it and, when its
 * callback arrives, freezes the truck in FoldOver. The step completes on its own timer 1 s after
 * the start, whether or not that callback has come.
 */
#include "missions/crane/FoldCraneNode.h"

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/core/Log.h"
#include "vehicles/control/UserVehicles.h"
#include "vehicles/crane/CraneControl.h"
#include "vehicles/crane/CraneTruckMachineCtrl.h"

void FoldCraneNode::Reflect(engine::TypeInfo& t) {
  t.Method("ResetCrane", &FoldCraneNode::ResetCrane);
  t.Method("FoldOver", &FoldCraneNode::FoldOver);
}

void FoldCraneNode::MissionStart() {
  MissionNode::MissionStart();
  ResetCrane();
}

void FoldCraneNode::ResetCrane() {
  VehicleMachineCtrl* truck = UserVehicles::GetSington()->GetNearestUserCrane(transform());
  // Kept for FoldOver, which runs later from the callback and gets no truck passed in.
  carMachineCtrl = engine::Ref<VehicleMachineCtrl>(truck);
  CraneControl* crane = truck ? truck->GetComponent<CraneControl>() : nullptr;
  if (!crane) {
    engine::Log::Error("FoldCraneNode: no crane to fold for " + name(), name());
  } else {
    engine::Ref<FoldCraneNode> self(this);
    crane->ChangeControl(false, [self] {
      if (FoldCraneNode* node = self.Get()) node->FoldOver();
    });
    // Sets the panel's button to state 0 to go with the control change; a truck of another type
    // has no such panel here.
    if (auto* craneTruck = dynamic_cast<CraneTruckMachineCtrl*>(truck))
      if (CraneUI* panel = craneTruck->ui.Get())
        if (TwoStateButton* button = panel->changeControlbutton.Get()) button->ChangeTo(0);
  }
  // Outside the branches, so a level without a crane still moves on.
  Invoke("MissionComplete", 1);
}

void FoldCraneNode::FoldOver() {
  if (VehicleMachineCtrl* truck = carMachineCtrl.Get()) {
    truck->SetFreesed(nullptr, true, false);
    if (auto* car = truck->GetComponent<engine::CarPhysicsController>()) car->canControl = false;
  }
  engine::Log::Info("------------------FoldOver");
}
