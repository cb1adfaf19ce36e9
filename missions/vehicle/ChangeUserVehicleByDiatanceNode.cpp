/*
 * Leaves the choice of vehicle to UserVehicles and completes from its callback, provided the node
 * still exists then.
 */
#include "missions/vehicle/ChangeUserVehicleByDiatanceNode.h"

#include "vehicles/control/UserVehicles.h"

void ChangeUserVehicleByDiatanceNode::MissionStart() {
  MissionNode::MissionStart();
  engine::Ref<ChangeUserVehicleByDiatanceNode> self(this);
  UserVehicles::GetSington()->ChangeVehicleByDiatance(transform(), [self] {
    if (auto* node = self.Get()) node->MissionComplete();
  });
}
