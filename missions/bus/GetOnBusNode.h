#pragma once
// A boarding stop: passengers (teachers first) wait at the stop; once the bus has parked they walk in one after
// another while the level clock counts up instead of down, and the step completes when all are inside.
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/bus/PeoplePositions.h"
#include "missions/bus/PeoplePrefabLoader.h"
#include "missions/nodes/MissionNode.h"
#include "missions/parking/ParkArea.h"
#include "vehicles/characters/DancePeople.h"
#include "vehicles/traffic/BusRoadInfo.h"

class GetOnBusNode : public MissionNode {
  ENGINE_TYPE(GetOnBusNode, MissionNode)
 public:
  static void Reflect(engine::TypeInfo& t);

  int waitPeopleCount = 1;
  bool skip = false;
  bool haveParents = false;
  bool haveBusStation = true;
  bool haveTeacher = false;

  engine::Ref<ParkArea> parkAre;
  engine::Ref<PeoplePositions> peoplePositions;
  engine::Ref<engine::GameObject> parents;
  std::vector<engine::Ref<engine::Transform>> teachers;  // placeholders whose poses are the teacher spots
  engine::Ref<engine::GameObject> busStation;
  engine::Ref<engine::GameObject> busStationPost;
  float nextPeopleTime = 1.5f;

  engine::Ref<PeoplePrefabLoader> peoplePrefabLoader;
  std::vector<engine::Ref<DancePeople>> getInList;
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

  void Update() override;

 private:
  void WalkIn(int index);
};
