#pragma once
// The hitch of a trailer body, answering its parking place's "ParkOK": the truck is moved so its "Connect" point lies
// on the body's origin (the body stays where it stands), then the body's joint takes the truck.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "missions/nodes/MissionNode.h"

class ConnectBodyToTruck : public engine::Behaviour {
  ENGINE_TYPE(ConnectBodyToTruck, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  engine::Ref<engine::GameObject> body;

  void Start() override;
  void ParkOK(engine::GameObject* target);
  void CarReset();
  void Reset();
};
