#pragma once
// The truck mode's rules beside its steps: the distance driven, and which parking places are shown, the hitch
// places while no body is hitched, the unhitch places while one is.
#include <vector>

#include "engine/carphysics/CarPhysicsController.h"
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "missions/truck/GetBodyNode.h"
#include "missions/truck/UnlockBodyNode.h"
#include "vehicles/looks/PartyBus.h"

class TruckMode : public MissionNode {
  ENGINE_TYPE(TruckMode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  float runDistance = 0;  // km
  engine::Ref<engine::CarPhysicsController> carPhysicsController;
  std::vector<engine::Ref<GetBodyNode>> getBodyNodes;
  std::vector<engine::Ref<UnlockBodyNode>> unlockBodyNode;
  engine::Ref<PartyBus> partyBus;
  bool changeToFull = true;
  bool changeToNull = true;

  void MissionStart() override;
  void SearchCarBody();
  void HideAllGetBodyNodes(bool hide);
  void HideAllUnlockBodyNode(bool hide);
  void CheckCarState();
  void Update() override;
};
