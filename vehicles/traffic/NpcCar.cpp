/*
 * Drives one traffic car by writing its transform each frame. Update steers toward `target`,
 * settles the car on the ground, moves it, advances `target` near the point and finally adjusts
 * nowSpeed for the next frame. A collision switches the state to hit, which suspends Update until
 * the delayed ChangeToRun. Trigger events keep the list of surroundings, and the car is removed
 * when an exit leaves that list empty or when its road has no continuation.
 */
#include "vehicles/traffic/NpcCar.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "vehicles/traffic/TrafficPointInfo.h"

using engine::Quaternion;
using engine::Vector3;

void NpcCar::Reflect(engine::TypeInfo& t) {
  t.Field("target", &NpcCar::target);
  t.Field("ray", &NpcCar::ray);
  t.Field("rayDistance", &NpcCar::rayDistance);
  t.Field("speed", &NpcCar::speed);
  t.Field("hitSleepTime", &NpcCar::hitSleepTime);
  t.Field("groundLayer", &NpcCar::groundLayer);
  t.Field("barrierLayer", &NpcCar::barrierLayer);
  t.Field("wheels", &NpcCar::wheels);
  t.Method("ChangeToRun", &NpcCar::ChangeToRun);
}

std::string NpcCar::Place(const Vector3& p) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return text;
}

void NpcCar::Start() { nowSpeed = speed; }

void NpcCar::Remove(const char* why) {
  // The flag makes removal happen once and also stops Update, should either still be called before
  // the object is gone.
  if (removed_) return;
  removed_ = true;
  engine::Log::Info("Traffic car " + std::to_string(number) + " removed" + why);
  engine::Destroy(gameObject());
}

void NpcCar::Update() {
  if (state != NpcCarState::run || removed_) return;
  engine::SplineControlPoint* point = target.Get();
  if (!point) return;  // not placed on a road (yet): it stands
  const float dt = engine::Time::deltaTime();
  engine::Transform* t = transform();
  // Keeps physics from adding its own motion while the transform is driven; in the hit state this
  // is skipped.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->Sleep();

  const Vector3 toTarget = (point->transform()->position() - t->position()).Normalized();
  // Blends a fraction of 2 * dt per frame: at 0.02 s the heading moves 4% of the way to the target
  // direction.
  const Vector3 heading = Vector3::Lerp(t->forward(), toTarget, 2 * dt);
  if (heading.SqrMagnitude() > 0) t->SetRotation(Quaternion::LookRotation(heading, Vector3::Up()));

  engine::RaycastHit hit;
  // Starts 10 above the car and reaches 20 down, so ground up to 10 above or below the car is
  // found.
  if (engine::Physics::Raycast(t->position() + t->up() * 10, -t->up(), hit, 20, groundLayer)) {
    const float h = t->eulerAngles().y;
    // Tilts the car to the surface normal while keeping its yaw. The height is taken over at once,
    // but the tilt is eased in, 10% per frame at 0.02 s.
    const Quaternion ground = Quaternion::FromToRotation(Vector3::Up(), hit.normal) * Quaternion::Euler(0, h, 0);
    const Quaternion level = t->rotation();
    t->SetPosition(hit.point);
    t->SetRotation(Quaternion::Slerp(level, ground, 5 * dt));
  }

  // Comes after the ground step so that the car moves along its newly tilted forward.
  t->SetPosition(t->position() + t->forward() * (nowSpeed * dt));

  Vector3 flat = point->transform()->position() - t->position();
  // Height is left out, so a point lying above or below the car still counts as reached within 6.
  flat.y = 0;
  if (flat.Magnitude() < 6) {
    engine::Log::Info("Traffic car " + std::to_string(number) + " at " + Place(point->transform()->position()));
    engine::SplineControlPoint* next =
        point->IsLastControlPoint() ? TrafficPointInfo::ContinuationOf(point, "Traffic car " + std::to_string(number))
                                    : point->NextControlPoint();
    if (!next) {
      Remove(", stranded");
      return;
    }
    target = engine::Ref<engine::SplineControlPoint>(next);
  }

  bool blocked = false;
  if (engine::Transform* r = ray.Get())
    blocked = engine::Physics::Raycast(r->position(), r->forward(), rayDistance, barrierLayer);
  // Brakes ten times harder than it accelerates: from a speed of 5 it stops in about 0.17 s and
  // needs about 1.7 s to regain it.
  nowSpeed =
      blocked ? engine::Mathf::MoveTowards(nowSpeed, 0, 30 * dt) : engine::Mathf::MoveTowards(nowSpeed, speed, 3 * dt);

  for (auto& wheel : wheels)
    if (engine::Transform* w = wheel.Get()) w->Rotate(Vector3(nowSpeed * dt * 100, 0, 0));
}

void NpcCar::OnCollisionEnter(const engine::Collision& collision) {
  // Contacts without a rigidbody are ignored, and further hits while already standing do not
  // extend the wait.
  if (state != NpcCarState::run || !collision.rigidbody) return;
  state = NpcCarState::hit;
  nowSpeed = 0;
  Invoke("ChangeToRun", hitSleepTime);
}

void NpcCar::OnTriggerEnter(engine::Collider* other) {
  if (!other || other->gameObject()->name() != "CarMainTrigger") return;
  if (std::none_of(surroundings_.begin(), surroundings_.end(), [other](const auto& c) { return c.Get() == other; }))
    surroundings_.emplace_back(other);
}

void NpcCar::OnTriggerExit(engine::Collider* other) {
  if (!other || other->gameObject()->name() != "CarMainTrigger") return;
  std::erase_if(surroundings_, [other](const engine::Ref<engine::Collider>& c) {
    // Also drops surroundings that were destroyed or switched off, since a stale entry would keep
    // the car alive.
    return !c || c.Get() == other || !c->enabled() || !c->gameObject()->activeInHierarchy();
  });
  if (surroundings_.empty()) Remove("");
}
