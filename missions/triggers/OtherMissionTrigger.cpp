/*
 * Switches the game rule to other targets on entry and back to the main one on exit.
 */
#include "missions/triggers/OtherMissionTrigger.h"

#include "missions/rule/CarParkGameRule.h"

void OtherMissionTrigger::OnTriggerEnter(engine::Collider* other) {
  if (IsParkCube(other)) Rule([](CarParkGameRule& r) { r.ChangeToLookOther(); });
}

void OtherMissionTrigger::OnTriggerExit(engine::Collider* other) {
  if (IsParkCube(other)) Rule([](CarParkGameRule& r) { r.ChangeToLookMain(); });
}
