/*
 * Calls CarDead on the game rule at both edges of the zone, for colliders that pass IsParkCube.
 */
#include "missions/triggers/DeadZone.h"

#include "missions/rule/CarParkGameRule.h"

void DeadZone::OnTriggerEnter(engine::Collider* other) {
  if (IsParkCube(other)) Rule([](CarParkGameRule& r) { r.CarDead(); });
}

void DeadZone::OnTriggerExit(engine::Collider* other) {
  if (IsParkCube(other)) Rule([](CarParkGameRule& r) { r.CarDead(); });
}
