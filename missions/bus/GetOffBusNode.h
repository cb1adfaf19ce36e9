#pragma once
// An alighting stop: once the bus has parked, passengers drawn from those riding it step out of the door one after
// another (new figures made from their resource names) and walk to free spots; the step completes when all stand.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/bus/PeoplePositions.h"
#include "missions/nodes/MissionNode.h"
#include "missions/parking/ParkArea.h"
#include "vehicles/characters/DancePeople.h"
#include "vehicles/traffic/BusRoadInfo.h"

class GetOffBusNode : public MissionNode {
  ENGINE_TYPE(GetOffBusNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  bool haveBusStation = true;
  int peopleNumber = 1;
  bool skip = false;

  engine::Ref<ParkArea> parkAre;
  engine::Ref<PeoplePositions> peoplePositions;
  engine::Ref<engine::GameObject> busStation;
  engine::Ref<engine::GameObject> busStationPost;
  float nextPeopleTime = 1.5f;

  std::vector<engine::Ref<DancePeople>> getOutList;
  engine::Ref<BusRoadInfo> info;
  int nowindex = 0;
  bool DoOnce = true;

  void GetExData() override;
  void MissionInit() override;
  void MissionStart() override;
  void MissionComplete() override;
  void CreatePeople();
  void ParkOK(engine::GameObject* obj);
  void NextPeople();
  void Skip();
  void DoTimeScale();
  void _ChangeOver();
  void ChangeOver() {}
  std::vector<engine::Ref<engine::Transform>> GetGetOffPath(BusRoadInfo* road);

  void Update() override;

 private:
  void SendOut(int index);
};
