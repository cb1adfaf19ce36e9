#pragma once
// A mission step: park the vehicle on the ground, onto the nearest truck body (into its cell `position`) or into the
// nearest plane. The place rides on its carrier from 0.1 s after the step's object starts; the step completes 0.1 s
// after the place succeeds, once per level, and then lets the forklift boxes the vehicle carries loose.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "missions/parking/ParkArea.h"
#include "missions/parking/ParkOKEvent.h"

class ParkVehicleNode : public MissionNode {
  ENGINE_TYPE(ParkVehicleNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  float keepTime = 1;
  int position = 0;
  bool isOnTruck = false;
  bool isOnGround = true;
  bool isOnPlane = false;
  bool isFromPlane = false;
  bool isFromTruck = false;
  bool forceParkOK = false;
  bool isRequireforkliftBoxUnFreeze = true;
  engine::Ref<ParkArea> parckAre;
  engine::Ref<ParkOKEvent> parkOKEvent;
  engine::Ref<engine::GameObject> ParkedCar;
  bool doOnce = true;

  void GetExData() override;
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void Update() override;
  void SetParent();
  void UnFreeForkliftBox();
};
