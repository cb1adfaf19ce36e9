/*
 * Snaps cars to the trigger's heading and centre line, on entry and, with keep set, repeatedly
 * from Update. The entering car's root is kept in target until OnTriggerExit clears it.
 */
#include "missions/triggers/PositionFixedTrigger.h"

#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"

void PositionFixedTrigger::Reflect(engine::TypeInfo& t) {
  t.Field("target", &PositionFixedTrigger::target);
  t.Field("keep", &PositionFixedTrigger::keep);
  t.Field("times", &PositionFixedTrigger::times);
  t.Field("frontTrigger", &PositionFixedTrigger::frontTrigger);
}

void PositionFixedTrigger::Snap(engine::Transform* car) {
  const engine::Vector3 own = car->eulerAngles();
  car->SetEulerAngles({own.x, transform()->eulerAngles().y, own.z});
  engine::Vector3 local = transform()->InverseTransformPoint(car->position());
  // In the trigger's own space x is the sideways offset; clearing it centres the car and keeps its
  // progress along the lane.
  local.x = 0;
  car->SetPosition(transform()->TransformPoint(local));
}

void PositionFixedTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  engine::Transform* root = other->transform()->root();
  if (root->gameObject()->name().find("SmallCar") == std::string::npos) return;
  if (frontTrigger && frontTrigger->hitCount != 0) return;
  // Stored before the angle test, so with keep set Update can still straighten a car that entered
  // at too wide an angle.
  target = engine::Ref<engine::GameObject>(root->gameObject());
  if (engine::Vector3::Angle(other->transform()->forward(), transform()->forward()) >= 30) return;
  auto* body = root->GetComponent<engine::Rigidbody>();
  // Read before the turn and restored along the new heading, so a car drifting at 10 leaves at 10,
  // straight ahead.
  const float speed = body ? body->velocity().Magnitude() : 0;
  Snap(root);
  if (body) {
    body->SetAngularVelocity(engine::Vector3::Zero());
    body->SetVelocity(root->forward() * speed);
  }
}

void PositionFixedTrigger::Update() {
  if (!keep || !target) return;
  times -= engine::Time::deltaTime();
  if (times >= 0) return;
  engine::Vector3 a = target->transform()->forward();
  engine::Vector3 b = transform()->forward();
  // Height is dropped so that a slope does not count towards the 30 degrees.
  a.y = 0;
  b.y = 0;
  if (engine::Vector3::Angle(a, b) < 30) Snap(target->transform());
  times = 0.1f;
}

void PositionFixedTrigger::OnTriggerExit(engine::Collider* other) {
  if (other && target && other->transform()->root()->gameObject() == target.Get()) target = {};
}
