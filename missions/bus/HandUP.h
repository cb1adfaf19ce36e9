#pragma once
// A trigger at a bus stop: when the player's vehicle arrives, some of the waiting passengers (one up to all but the
// last, from the front of the queue) wave; they wave again only after the vehicle has left the trigger.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "missions/bus/GetOnBusNode.h"
#include "vehicles/characters/DancePeople.h"

namespace engine {
class Collider;
}

class HandUP : public engine::Behaviour {
  ENGINE_TYPE(HandUP, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<engine::Ref<DancePeople>> person;
  bool HandUpFlag = true;
  engine::Ref<GetOnBusNode> getOnBusNode;
  int aa = 0;

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};
