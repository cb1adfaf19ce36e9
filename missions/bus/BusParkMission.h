#pragma once
// A boarding stop without a mission tree: a few of its waiting figures leave at start; when the bus parks the rest
// walk in, and once all are inside the stop removes itself and posts "BusPeopleGoInOver".
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "vehicles/characters/DancePeople.h"
#include "vehicles/traffic/BusRoadInfo.h"

class BusParkMission : public engine::Behaviour {
  ENGINE_TYPE(BusParkMission, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<DancePeople>> list;
  engine::Ref<BusRoadInfo> info;
  int nowindex = 0;
  bool detect = false;

  void ParkOK(engine::GameObject* obj);
  void NextPeople();
  void Start() override;
  void Update() override;

 private:
  void WalkIn(int index);
};
