/*
 * Requests the 45 back camera angle from the level controller when a ParkCube enters, and angle 0
 * when it leaves.
 */
#include "missions/triggers/UseCarBackCameraTrigger.h"

#include "missions/rule/CarParkGameRule.h"

void UseCarBackCameraTrigger::OnTriggerEnter(engine::Collider* other) {
  if (IsParkCube(other)) Rule([](CarParkGameRule& r) { r.ChangeBackCameraAngle45(); });
}

void UseCarBackCameraTrigger::OnTriggerExit(engine::Collider* other) {
  if (IsParkCube(other)) Rule([](CarParkGameRule& r) { r.ChangeBackCameraAngle0(); });
}

// Disabling the trigger restores angle 0 without waiting for an exit.
void UseCarBackCameraTrigger::OnDisable() {
  Rule([](CarParkGameRule& r) { r.ChangeBackCameraAngle0(); });
}
