/*
 * Looks up the crane once at the start, then polls it every frame and completes the first time it
 * is open.
 */
#include "missions/nodes/ButtonCheckNode.h"

#include "vehicles/control/UserVehicles.h"

void ButtonCheckNode::Reflect(engine::TypeInfo& t) {
  t.Field("doOnce", &ButtonCheckNode::doOnce);
  t.Method("DoOver", &ButtonCheckNode::DoOver);
}

void ButtonCheckNode::MissionStart() {
  MissionNode::MissionStart();
  engine::GameObject* vehicle = UserVehicles::GetSington()->nowUserCar.Get();
  // Stays empty for a vehicle without a crane, and Update then never completes the step.
  craneControl = engine::Ref<CraneControl>(vehicle ? vehicle->GetComponent<CraneControl>() : nullptr);
}

void ButtonCheckNode::Update() {
  if (!isActive || !doOnce) return;
  if (CraneControl* crane = craneControl.Get(); crane && crane->inOpenState) {
    doOnce = false;
    MissionComplete();
  }
}
