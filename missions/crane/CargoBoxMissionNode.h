#pragma once
// Sets the chosen cargo into a drop zone that rides on a carrier (a plate body or a truck body): the zone moves onto
// the nearest carrier, shows while the step runs, and the step completes once the zone is filled.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"
#include "vehicles/crane/ContainerArea.h"

class CargoBoxMissionNode : public MissionNode {
  ENGINE_TYPE(CargoBoxMissionNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool isOnPlateBody = true;
  bool isOnDoubleTruckBody = false;
  bool forceParkOK = false;
  engine::Ref<ContainerArea> containerArea;
  engine::Ref<engine::GameObject> view;
  engine::Ref<engine::GameObject> ContainArea;
  engine::Ref<engine::GameObject> CargoArea;

  void GetExData() override;
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void SetParent();
  void Update() override;
};
