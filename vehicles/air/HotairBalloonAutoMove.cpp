/*
 * Drifts a balloon between randomly picked points and turns it level, away from or toward a
 * target. Start sets the size, the target and the first destination, and schedules TurnAway every
 * 0.1 seconds. Update does the drifting, and only while useAutoMove is set; the turning does not
 * depend on that flag.
 */
#include "vehicles/air/HotairBalloonAutoMove.h"

#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"

using engine::Vector3;

void HotairBalloonAutoMove::Reflect(engine::TypeInfo& t) {
  t.Field("requireMainCamera", &HotairBalloonAutoMove::requireMainCamera);
  t.Field("direction", &HotairBalloonAutoMove::direction);
  t.Field("target", &HotairBalloonAutoMove::target);
  t.Field("useAutoMove", &HotairBalloonAutoMove::useAutoMove);
  t.Field("moveSpeed", &HotairBalloonAutoMove::moveSpeed);
  t.Field("bolloonPositions", &HotairBalloonAutoMove::bolloonPositions);
  t.Field("minScale", &HotairBalloonAutoMove::minScale);
  t.Field("maxScale", &HotairBalloonAutoMove::maxScale);
  t.Method("TurnAway", &HotairBalloonAutoMove::TurnAway);
}

void HotairBalloonAutoMove::Start() {
  current = engine::Ref<engine::Transform>(transform());
  const float r = engine::Random::Range(minScale, maxScale);
  // Only the x scale counts, and the result is uniform: a scale of (2, 1, 1) with r = 1.5 becomes
  // 3 on each axis.
  const float size = r * transform()->localScale().x;
  transform()->SetLocalScale({size, size, size});
  // The camera found here replaces an assigned target; if there is none, the assigned one stays.
  if (requireMainCamera)
    if (engine::Camera* camera = engine::Camera::main()) target = engine::Ref<engine::Transform>(camera->transform());
  dest = GetRandomPosition();
  InvokeRepeating("TurnAway", 0.1f, 0.1f);
}

Vector3 HotairBalloonAutoMove::GetRandomPosition() {
  // Without a usable point the balloon's own position is returned, so it stays where it is.
  if (bolloonPositions.empty()) return transform()->position();
  const auto& pick =
      bolloonPositions[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bolloonPositions.size())))];
  return pick ? pick->position() : transform()->position();
}

void HotairBalloonAutoMove::Update() {
  if (!useAutoMove) return;
  const Vector3 at = transform()->position();
  // Within 5 units counts as arrival; that frame only picks the next point.
  if (Vector3::Distance(at, dest) > 5)
    transform()->SetPosition(Vector3::MoveTowards(at, dest, moveSpeed * engine::Time::deltaTime()));
  else
    dest = GetRandomPosition();
}

void HotairBalloonAutoMove::TurnAway() {
  engine::Transform* from = target.Get();
  if (!from) return;
  Vector3 away = transform()->position() - from->position();
  // Dropping the height keeps the balloon upright when the target is above or below it.
  away.y = 0;
  away = (away * static_cast<float>(direction)).Normalized();
  // Straight above or below the target no heading is left, so the previous one is kept.
  if (away.SqrMagnitude() <= 0) return;
  targetForward = away;
  transform()->SetForward(away);
}
