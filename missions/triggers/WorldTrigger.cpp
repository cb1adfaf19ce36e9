/*
 * Tells by object name or tag what touched a trigger, and hands actions to the level controller; a
 * null collider matches neither test.
 */
#include "missions/triggers/WorldTrigger.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "missions/rule/CarParkGameRule.h"

bool WorldTrigger::IsParkCube(engine::Collider* other) { return other && other->gameObject()->name() == "ParkCube"; }

bool WorldTrigger::IsPlayer(engine::Collider* other) { return other && other->gameObject()->CompareTag("Player"); }

// Without a level controller the action is dropped silently.
void WorldTrigger::Rule(const std::function<void(CarParkGameRule&)>& action) {
  if (CarParkGameRule* rule = CarParkGameRule::single.Get()) action(*rule);
}
