/*
 * Stores the nearest cargo in the shared vehicle set, where CargoBoxMissionNode looks for it, and
 * completes by a delayed call. Finding none clears an earlier choice, and the step still
 * completes.
 */
#include "missions/crane/ChooseCargoBoxNode.h"

#include "engine/core/Log.h"
#include "vehicles/control/UserVehicles.h"

void ChooseCargoBoxNode::MissionInit() {
  MissionNode::MissionInit();
  if (engine::GameObject* v = view.Get()) v->SetActive(false);
}

void ChooseCargoBoxNode::MissionStart() {
  MissionNode::MissionStart();
  UserVehicles* set = UserVehicles::GetSington();
  CargoBox* cargo = set->getNearestCargoBox(transform());
  if (!cargo) engine::Log::Error("ChooseCargoBoxNode: no cargo in the level for " + name(), name());
  set->nowCargoBox = engine::Ref<CargoBox>(cargo);
  Invoke("MissionComplete", 0.5f);
}
