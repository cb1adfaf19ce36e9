/*
 * Splits driving in two: Update turns the transform toward the current road point and advances
 * along the chain, while FixedUpdate turns whatever heading results into the body's velocity.
 */
#include "vehicles/traffic/AICar.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"

using engine::Vector3;

void AICar::Update() {
  RoadPoint* p = point.Get();
  if (!p) return;
  engine::Transform* t = transform();
  Vector3 to = p->transform()->position() - t->position();
  to.y = 0;
  if (to.SqrMagnitude() > 0) {
    const float wanted = engine::Quaternion::LookRotation(to).EulerAngles().y;
    // Turns at most 100 degrees per second, so a 90 degree corner takes about 0.9 s.
    lastAngleY = engine::Mathf::MoveTowardsAngle(t->eulerAngles().y, wanted, 100 * engine::Time::deltaTime());
    t->SetEulerAngles({0, lastAngleY, 0});
  }
  // Past the chain's end `point` becomes null: Update then stops steering, but FixedUpdate keeps
  // driving straight ahead.
  if ((p->transform()->position() - t->position()).Magnitude() < 3) point = p->next;
}

void AICar::FixedUpdate() {
  auto* body = GetComponent<engine::Rigidbody>();
  if (!body) return;
  const Vector3 f = transform()->forward() * 10;
  body->SetVelocity(f);
  body->AddForce(-transform()->up() * 10000);
}
