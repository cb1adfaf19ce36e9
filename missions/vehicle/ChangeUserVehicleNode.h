#pragma once
// Hands control to a vehicle by kind (its name contains the kind), or takes the last vehicle loaded on the nearest
// truck body or plane out and drives it.
#include "missions/nodes/MissionNode.h"

class ChangeUserVehicleNode : public MissionNode {
  ENGINE_TYPE(ChangeUserVehicleNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);
  bool isTruck = true;
  bool isPlane = false;
  bool isForklift = false;
  bool isConstructionCrane = false;
  bool isSmallCar = false;
  bool isFromPlane = false;
  bool isFromTruck = false;
  void GetExData() override;
  void MissionStart() override;
};
