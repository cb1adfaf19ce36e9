#pragma once
// The shared tests of the world triggers: the player's vehicle is its "ParkCube" child or an object tagged "Player".
#include <functional>

#include "engine/object/Component.h"

class CarParkGameRule;

class WorldTrigger : public engine::Behaviour {
  ENGINE_TYPE(WorldTrigger, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo&) {}

 protected:
  static bool IsParkCube(engine::Collider* other);
  static bool IsPlayer(engine::Collider* other);
  // Runs `action` on the level controller when there is one.
  static void Rule(const std::function<void(CarParkGameRule&)>& action);
};
