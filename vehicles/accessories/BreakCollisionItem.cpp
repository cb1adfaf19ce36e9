/*
 * Gives a prop a rigid body while solid, physical colliders are inside its trigger, and takes it
 * away again after a delay. Enter, exit and collision all steer one countdown, checkTimeLeft,
 * which runs only while positive. When it crosses zero, Update destroys a prop that was hit and
 * merely removes the body from one that was not.
 */
#include "vehicles/accessories/BreakCollisionItem.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/runtime/Time.h"

void BreakCollisionItem::Reflect(engine::TypeInfo& t) {
  t.Field("com", &BreakCollisionItem::com);
  t.Field("checkTime", &BreakCollisionItem::checkTime);
  t.Field("checkTimeLeft", &BreakCollisionItem::checkTimeLeft);
  t.Field("isHit", &BreakCollisionItem::isHit);
  t.Field("mass", &BreakCollisionItem::mass);
  t.Method("SetNormalState", &BreakCollisionItem::SetNormalState);
  t.Method("SetRigidbodyState", &BreakCollisionItem::SetRigidbodyState);
  t.Method("Reset", &BreakCollisionItem::Reset);
}

bool BreakCollisionItem::Condition(engine::Collider* collider) {
  return collider && !collider->isTrigger() && collider->gameObject()->GetComponentInParent<engine::Rigidbody>(true);
}

void BreakCollisionItem::SetRigidbodyState() {
  // A body already on the object is left alone and not recorded, so SetNormalState removes only a
  // body added here.
  if (GetComponent<engine::Rigidbody>()) return;
  auto* body = gameObject()->AddComponent<engine::Rigidbody>();
  if (!body) return;
  body->SetMass(mass);
  body->SetVelocity(engine::Vector3::Zero());
  body->SetAngularVelocity(engine::Vector3::Zero());
  currentRigidbody = engine::Ref<engine::Rigidbody>(body);
}

void BreakCollisionItem::SetNormalState() {
  if (currentRigidbody) engine::Destroy(currentRigidbody.Get());
  currentRigidbody = {};
}

void BreakCollisionItem::OnTriggerEnter(engine::Collider* other) {
  if (!Condition(other)) return;
  const bool listed = std::any_of(triggerInList.begin(), triggerInList.end(),
                                  [other](const engine::Ref<engine::Collider>& c) { return c.Get() == other; });
  if (!listed) triggerInList.emplace_back(other);
  // A visitor inside stops the countdown; it starts afresh when the list empties.
  if (checkTimeLeft > 0) checkTimeLeft = -1;
  if (triggerInList.size() == 1 && triggerInList.front().Get() == other) SetRigidbodyState();
}

void BreakCollisionItem::OnTriggerExit(engine::Collider* other) {
  if (!Condition(other)) return;
  const auto before = triggerInList.size();
  // Dead references go out with the leaver, or a collider destroyed inside the trigger would keep
  // the list from ever emptying.
  std::erase_if(triggerInList, [other](const engine::Ref<engine::Collider>& c) { return !c || c.Get() == other; });
  if (triggerInList.size() != before && triggerInList.empty()) checkTimeLeft = checkTime;
}

void BreakCollisionItem::OnCollisionEnter(const engine::Collision& collision) {
  // Contact with something that has no rigid body, such as static ground, is not a hit.
  if (!collision.rigidbody) return;
  isHit = true;
  checkTimeLeft = checkTime;
  SetRigidbodyState();
}

void BreakCollisionItem::Update() {
  if (checkTimeLeft <= 0) return;
  checkTimeLeft -= engine::Time::deltaTime();
  // Acts once per countdown: 0.01 s left and a 0.02 s frame give -0.01, and the next frame returns
  // at the first test.
  if (checkTimeLeft > 0) return;
  if (isHit)
    engine::Destroy(gameObject());
  else
    SetNormalState();
}
