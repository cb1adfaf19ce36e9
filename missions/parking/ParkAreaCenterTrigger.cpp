/*
 * Keeps two references up to date from trigger callbacks: the first matching marker in `target`
 * and the latest centre volume in `centerTrigger`. Leaving empties them again.
 */
#include "missions/parking/ParkAreaCenterTrigger.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"

void ParkAreaCenterTrigger::Reflect(engine::TypeInfo& t) {
  t.Field("target", &ParkAreaCenterTrigger::target);
  t.Field("centerTrigger", &ParkAreaCenterTrigger::centerTrigger);
  t.Field("targetName", &ParkAreaCenterTrigger::targetName);
}

void ParkAreaCenterTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->isTrigger()) return;
  const std::string& otherName = other->gameObject()->name();
  // A marker already held is kept when a second one enters.
  if (otherName == targetName && !target) target = engine::Ref<engine::Transform>(other->transform());
  // The search is case-sensitive: "center_2" matches, "Center" does not.
  if (otherName.find("center") != std::string::npos)
    if (auto* volume = other->GetComponent<ParkTriger>()) centerTrigger = engine::Ref<ParkTriger>(volume);
}

void ParkAreaCenterTrigger::OnTriggerExit(engine::Collider* other) {
  if (!other || !other->isTrigger()) return;
  const std::string& otherName = other->gameObject()->name();
  if (otherName == targetName && target) target = {};
  if (otherName.find("center") != std::string::npos && other->GetComponent<ParkTriger>()) centerTrigger = {};
}
