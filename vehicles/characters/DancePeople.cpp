/*
 * Moves a figure along a list of points frame by frame and switches animator states to match.
 * WalkToTarget stores the path and sets walkToTarget; Update then steers towards
 * walkPoints[nowPoint], corrects the height and advances the index until the path ends. isGetOn
 * selects which of the two endings runs. The animator state names are literals here, so the
 * animator in use has to provide states with these names.
 */
#include "vehicles/characters/DancePeople.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/sound/AudioManager.h"
#include "engine/tween/TransformTween.h"
#include "tools/utilities/SetGroundPosition.h"

void DancePeople::Reflect(engine::TypeInfo& t) {
  t.Field("walkPoints", &DancePeople::walkPoints);
  t.Field("nowPoint", &DancePeople::nowPoint);
  t.Field("walkToTarget", &DancePeople::walkToTarget);
  t.Field("name", &DancePeople::name);
  t.Field("walkUpSpeed", &DancePeople::walkUpSpeed);
  t.Field("detectAdvanceTime", &DancePeople::detectAdvanceTime);
  t.Field("groundLayer", &DancePeople::groundLayer);
  t.Field("groundDetectOffset", &DancePeople::groundDetectOffset);
  t.Field("isGetOn", &DancePeople::isGetOn);
  t.Field("isOver", &DancePeople::isOver);
  t.Field("walkForwardSpeed", &DancePeople::walkForwardSpeed);
  t.Field("tranlateSpeed", &DancePeople::tranlateSpeed);
  t.Field("helloAudio", &DancePeople::helloAudio);
  t.Field("byeAudio", &DancePeople::byeAudio);
  t.Method("HandUp", &DancePeople::HandUp);
  // The cast picks the overload without arguments, since the bare name is ambiguous.
  t.Method("PlayStand", static_cast<void (DancePeople::*)()>(&DancePeople::PlayStand));
  t.Method("PlayWalk", &DancePeople::PlayWalk);
  t.Method("PlayByeAudio", &DancePeople::PlayByeAudio);
  t.Method("SetSpeed", &DancePeople::SetSpeed);
  t.Method("FreshName", &DancePeople::FreshName);
}

// Looked up at each use rather than cached, with the object's own animator preferred over one in
// its children. Callers check for null, so a figure without an animator still walks.
engine::Animator* DancePeople::animator() const {
  if (auto* a = GetComponent<engine::Animator>()) return a;
  return gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void DancePeople::CrossFade(const char* state, float seconds) {
  if (auto* a = animator()) a->CrossFadeInFixedTime(state, seconds);
}

void DancePeople::Start() {
  if (auto* a = animator()) a->Play("IdleStand");
}

// Empty references are dropped first; if nothing remains, the previous path and state stay
// untouched.
void DancePeople::WalkToTarget(const std::vector<engine::Ref<engine::Transform>>& points) {
  std::vector<engine::Ref<engine::Transform>> path;
  for (const auto& p : points)
    if (p) path.push_back(p);
  if (path.empty()) {
    engine::Log::Error("Passenger " + gameObject()->name() + " was given a walk path without points; it stays",
                       gameObject()->name());
    return;
  }
  walkPoints = std::move(path);
  walkToTarget = true;
  CrossFade("IdleWalk", 0.1f);
  engine::Transform* self = transform();
  // The side is judged in the last point's own space, so the orientation of that point matters: a
  // positive local x counts as past it. With five points the walk then resumes at index 3, and
  // with a single point at index 0.
  if (walkPoints.back()->InverseTransformPoint(self->position()).x > 0) {
    // Already past the path's far side: only finish it.
    nowPoint = std::max(0, static_cast<int>(walkPoints.size()) - 2);
    return;
  }
  const engine::Vector3 first = walkPoints.front()->position();
  // The ray starts above or below the first point at the figure's own height and looks down. If it
  // hits nothing, the figure keeps that height.
  engine::Vector3 start{first.x, self->position().y, first.z};
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(start, engine::Vector3::Down(), hit, engine::Physics::kInfinity,
                               engine::Physics::kAllLayers))
    start = hit.point;
  self->SetPosition(start);
}

engine::Vector3 DancePeople::GetGroundPosition(const engine::Vector3& p) const {
  return SetGroundPosition::GetGroundPosition(p, static_cast<float>(groundDetectOffset), groundLayer,
                                              SetGroundPosition::GroundPositionType::Both);
}

void DancePeople::Update() {
  if (!walkToTarget) return;
  const int count = static_cast<int>(walkPoints.size());
  // Also catches a point that has disappeared during the walk; the walk then ends where the figure
  // stands, without setting isOver.
  if (nowPoint < 0 || nowPoint >= count || !walkPoints[static_cast<size_t>(nowPoint)]) {
    walkToTarget = false;
    return;
  }
  const float dt = engine::Time::deltaTime();
  engine::Transform* self = transform();
  engine::Transform* point = walkPoints[static_cast<size_t>(nowPoint)].Get();

  // 1. Turn about the vertical towards the point.
  engine::Vector3 toPoint = point->position() - self->position();
  // Flattened so that a height difference never tilts the figure. The length check below avoids
  // taking a heading from a near-zero vector.
  toPoint.y = 0;
  if (toPoint.SqrMagnitude() > 1e-8f) {
    // The arguments are x then z because a heading of 0 faces +z: an offset of (1, 0, 1) gives 45
    // degrees, and (1, 0, 0) gives 90.
    const float heading = std::atan2(toPoint.x, toPoint.z) * engine::Mathf::Rad2Deg;
    engine::Vector3 e = self->eulerAngles();
    // Turns by at most 300 degrees per second, so 6 degrees in a frame of 0.02 s, and takes the
    // shorter way round.
    e.y = engine::Mathf::MoveTowardsAngle(e.y, heading, 300 * dt);
    self->SetEulerAngles(e);
  }
  // 2. Forward along its own axis.
  self->Translate(engine::Vector3::Forward() * (tranlateSpeed * dt));

  // 3. The ground height to follow, looking ahead so the climb starts before a step.
  currentDistanceVector = self->position() - point->position();
  currentDistanceVector.y = 0;
  // With the defaults this is 1 * 0.5 = 0.5 units.
  const float lookAhead = walkForwardSpeed * detectAdvanceTime;
  if (currentDistanceVector.Magnitude() > lookAhead) {
    newTargetPosition = GetGroundPosition(self->position());
    forwardTargetPoisiton = GetGroundPosition(self->position() + self->forward() * lookAhead);
    // Only a higher ground ahead is taken over. Lower ground ahead is ignored, so the figure does
    // not sink before it reaches the edge.
    if (forwardTargetPoisiton.y > newTargetPosition.y) newTargetPosition.y = forwardTargetPoisiton.y;
  } else {
    // Close to the point, its own ground is used, so the probe does not reach beyond it. With the
    // default look-ahead this holds on arrival too, which makes newTargetPosition the ground
    // position for the final tween below.
    newTargetPosition = GetGroundPosition(point->position());
  }
  // 4. Height following within a small dead band.
  const float band = walkUpSpeed * 0.05f;
  // At walkUpSpeed 0.5 the band is 0.025 to either side and a step is 0.02 in a frame of 0.02 s.
  // Up to 0.05 s per frame a step is no longer than the whole band, so the height does not hop
  // from one side to the other.
  const float step = walkUpSpeed * 2 * dt;
  engine::Vector3 p = self->position();
  if (p.y > newTargetPosition.y + band)
    p.y -= step;
  else if (p.y < newTargetPosition.y - band)
    p.y += step;
  self->SetPosition(p);

  // 5. Reaching the point.
  engine::Vector3 flat = self->position() - point->position();
  flat.y = 0;
  // Only the horizontal distance counts, so a height still being corrected cannot hold up the
  // walk.
  if (flat.Magnitude() >= 0.5f) return;
  ++nowPoint;
  if (isGetOn) {
    // The index has already advanced, so this starts the last leg: with three points it fires on
    // reaching index 1. A path of one point never gets here with a match.
    if (nowPoint == count - 1) CrossFade("UphillWalk", 0.5f);
    if (nowPoint >= count) {
      walkToTarget = false;
      gameObject()->SetActive(false);  // in the bus
    }
    return;
  }
  // `point` was fetched before the index advanced and still refers to the last point. Clearing
  // walkToTarget keeps Update from moving the figure against the tweens, which run on unscaled
  // time and so finish even while the game is paused by its time scale.
  if (nowPoint >= count) {
    engine::TransformTween::Move(self, newTargetPosition, 0.3f)->SetIgnoreTimeScale(true);
    engine::TransformTween::Rotate(self, point->eulerAngles(), 0.3f)->SetIgnoreTimeScale(true);
    CrossFade("IdleStand", 0.1f);
    isOver = true;
    walkToTarget = false;
  }
}

std::string DancePeople::PickSound(const std::vector<std::string>& names) {
  if (names.empty()) return {};
  if (names.size() == 1) return names.front();
  return names[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(names.size()) - 1))];
}

void DancePeople::HandUp() {
  CrossFade("HandUp", 0.1f);
  PlayOneOf(helloAudio, "helloAudio", helloReported_);
}

void DancePeople::PlayByeAudio() { PlayOneOf(byeAudio, "byeAudio", byeReported_); }

// `reported` is the caller's own flag, so a report about one list does not suppress the one about
// the other.
void DancePeople::PlayOneOf(const std::vector<std::string>& names, const char* list, bool& reported) {
  const std::string sound = PickSound(names);
  if (!sound.empty()) {
    engine::AudioManager::PlaySound(sound, 1);
  } else if (!reported) {
    reported = true;
    engine::Log::Error("DancePeople on '" + gameObject()->name() + "': " + list + " is empty, nothing is played",
                       gameObject()->name());
  }
}

void DancePeople::PlayStand() {
  if (auto* a = animator()) a->Play("IdleStand");
}
void DancePeople::PlayStand(float crossFadeTime) { CrossFade("IdleStand", crossFadeTime); }
void DancePeople::PlayWalk() { CrossFade("IdleWalk", 0.1f); }
void DancePeople::SetSpeed() {
  if (auto* a = animator()) a->speed = 1;
}
void DancePeople::FreshName() { name = gameObject()->name(); }
