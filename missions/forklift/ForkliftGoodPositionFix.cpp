/*
 * Carries one box through three stages: taken, moved onto the forks, then held or resting there.
 * OnTriggerEnter hands a box to SetStored, which starts a tween and stores the box in snapping_;
 * Update waits for that tween to stop, and EndSnap passes the box on to held_. From then on Hold
 * runs each frame and decides whether the forks or something below carries it, until Release drops
 * it. The canUse pause gates takes and releases, while inside_ is kept current throughout so that
 * the end of the pause can be judged correctly.
 */
#include "missions/forklift/ForkliftGoodPositionFix.h"

#include <algorithm>

#include "core/data/ModeDataData.h"
#include "core/hub/ModeInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/Find.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "missions/forklift/ForkliftBoxArea.h"
#include "missions/forklift/ForkliftMode.h"
#include "missions/rule/CarParkGameRule.h"
#include "tools/utilities/MatColorAnim.h"

using engine::Vector3;

void ForkliftGoodPositionFix::Reflect(engine::TypeInfo& t) {
  t.Field("AreaColor", &ForkliftGoodPositionFix::AreaColor);
  t.Field("fixPosition", &ForkliftGoodPositionFix::fixPosition);
  t.Field("canUse", &ForkliftGoodPositionFix::canUse);
  t.Field("waitTime", &ForkliftGoodPositionFix::waitTime);
  t.Field("times", &ForkliftGoodPositionFix::times);
  t.Field("forceStopVehicle", &ForkliftGoodPositionFix::forceStopVehicle);
  t.Method("KillFixTween", &ForkliftGoodPositionFix::KillFixTween);
  t.Method("SetisKinematicFalse", &ForkliftGoodPositionFix::SetisKinematicFalse);
}

// The tag must be on the collider's own object, while the box component may sit there or on a
// parent, so a box can have several colliders.
ForkliftBox* ForkliftGoodPositionFix::BoxOf(engine::Collider* other) {
  if (!other || !other->gameObject()->CompareTag("ForkliftBox")) return nullptr;
  if (auto* box = other->GetComponent<ForkliftBox>()) return box;
  return other->GetComponentInParent<ForkliftBox>();
}

bool ForkliftGoodPositionFix::IsRealExit(engine::Collider* other) {
  if (!other || !other->IsAlive() || other->IsDestroyPending() || !other->enabled()) return false;
  if (!other->gameObject()->activeInHierarchy()) return false;
  if (ForkliftBox* box = BoxOf(other))
    if (box->IsDestroyPending() || !box->GetComponent<engine::Rigidbody>()) return false;
  return true;
}

ForkliftMode* ForkliftGoodPositionFix::Mode() {
  // The search, inactive objects included, is made once. A failed search is remembered too, so
  // without a challenge in the scene the blinking is quietly skipped.
  if (!modeSearched_) {
    modeSearched_ = true;
    forkliftMode = engine::Ref<ForkliftMode>(engine::FindObjectOfType<ForkliftMode>(true));
  }
  return forkliftMode.Get();
}

void ForkliftGoodPositionFix::SetAreaBlink(int colorId, bool on) {
  ForkliftMode* mode = Mode();
  if (!mode) return;
  // The box's colour id is used directly as an index: with three areas, ids 0 to 2 are valid and 3
  // is logged.
  if (colorId < 0 || colorId >= static_cast<int>(mode->forkliftBoxAreas.size())) {
    engine::Log::Error("No challenge area for box colour " + std::to_string(colorId), name());
    return;
  }
  ForkliftBoxArea* area = mode->forkliftBoxAreas[static_cast<size_t>(colorId)].Get();
  MatColorAnim* blink = area ? area->matColorAnim.Get() : nullptr;
  if (!blink) return;
  on ? blink->StartMaterialAnimation() : blink->StopMaterialAnimation();
}

void ForkliftGoodPositionFix::SetStored(engine::GameObject* box) {
  if (!box) return;
  // Looked up on the first take and kept. KeepApart, Borne and LetGo read it without searching, so
  // it has to be set before they run.
  if (!parentRigidbody) parentRigidbody = engine::Ref<engine::Rigidbody>(GetComponentInParent<engine::Rigidbody>());
  if (forceStopVehicle)
    if (engine::Rigidbody* body = parentRigidbody.Get()) {
      body->SetVelocity(Vector3::Zero());
      body->SetAngularVelocity(Vector3::Zero());
    }
  // snapping_ and apart_ describe a single move. An earlier box still moving is finished first, or
  // its ignored collisions would be mixed with the new box's.
  if (snapping_ && snapping_.Get() != box) EndSnap();
  engine::Transform* t = box->transform();
  engine::Transform* fix = fixPosition ? fixPosition.Get() : transform();
  // Turn the box by at most a quarter turn: face it the other way round when that is nearer.
  const Vector3 mine = Vector3::ProjectOnPlane(transform()->forward(), Vector3::Up());
  const Vector3 its = Vector3::ProjectOnPlane(t->forward(), Vector3::Up());
  // At 170 degrees between the two headings the end turn is -180, leaving 10 degrees to go; at 60
  // degrees it is 0 and the box turns 60.
  const engine::Quaternion end = engine::Quaternion::Euler(0, Vector3::Angle(mine, its) > 90 ? -180.0f : 0.0f, 0);
  // The move and turn run in the fix point's space, so they end on it where it is then: forks lifted or a
  // forklift turning during the move carry the box along instead of pressing it into them.
  const Vector3 from = fix->InverseTransformPoint(t->position());
  const engine::Quaternion turnFrom = engine::Quaternion::Inverse(fix->rotation()) * t->rotation();
  // Onto the forks' top. A box taken off a stand's rails from under sinks past them while held; it is set down
  // only on something it comes onto from above.
  const Vector3 to = Vector3::Zero();
  engine::Ref<engine::Transform> boxRef(t), fixRef(fix);
  // The tween belongs to the box's transform, which is how KillFixTween, EndSnap and Update find
  // it. The step holds references and checks both, so a box or fix point destroyed on the way
  // makes it do nothing.
  engine::Tween::To<float>(
      t, [] { return 0.0f; },
      [boxRef, fixRef, from, to, turnFrom, end](float f) {
        engine::Transform* b = boxRef.Get();
        engine::Transform* p = fixRef.Get();
        if (b && p)
          b->SetPositionAndRotation(p->TransformPoint(Vector3::Lerp(from, to, f)),
                                    p->rotation() * engine::Quaternion::Slerp(turnFrom, end, f));
      },
      1.0f, 1);
  if (auto* body = box->GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(Vector3::Zero());
    body->SetIsKinematic(true);
    target = engine::Ref<engine::GameObject>(box);
    Invoke("SetisKinematicFalse", 0.5f);
    body->SetAngularVelocity(Vector3::Zero());
  }
  KeepApart(box, true);
  snapping_ = engine::Ref<engine::GameObject>(box);
  if (auto* b = box->GetComponent<ForkliftBox>()) b->isOnForklift = true;
}

void ForkliftGoodPositionFix::KeepApart(engine::GameObject* box, bool apart) {
  if (!apart) {
    for (auto& [a, b] : apart_)
      if (a && b) engine::Physics::IgnoreCollision(a.Get(), b.Get(), false);
    apart_.clear();
    // Undoing works from the recorded pairs alone, so it needs no box and still works after the
    // box is destroyed; pairs with a dead collider are skipped.
    return;
  }
  engine::Rigidbody* lift = parentRigidbody.Get();
  if (!box || !lift) return;
  for (engine::Collider* mine : lift->GetComponentsInChildren<engine::Collider>(true)) {
    if (mine->isTrigger() || mine->Shape().kind == engine::ColliderShape::Kind::None) continue;
    for (engine::Collider* its : box->GetComponentsInChildren<engine::Collider>(true)) {
      // Pairs that already ignore each other are not recorded. Undoing therefore restores just
      // what was changed here and leaves ignores set elsewhere alone.
      if (its->isTrigger() || engine::Physics::GetIgnoreCollision(mine, its)) continue;
      engine::Physics::IgnoreCollision(mine, its, true);
      apart_.emplace_back(mine, its);
    }
  }
}

// The forklift and the box collide again even if the box is gone. The tween is killed before the
// box is held, because a tween still running would fight Hold over its position. A box no longer
// marked as carried goes back to the physics instead.
void ForkliftGoodPositionFix::EndSnap() {
  engine::GameObject* box = snapping_.Get();
  snapping_ = {};
  KeepApart(nullptr, false);
  if (!box) return;
  engine::Tween::Kill(box->transform());
  auto* b = box->GetComponent<ForkliftBox>();
  if (b && b->isOnForklift && box->GetComponent<engine::Rigidbody>()) {
    held_ = engine::Ref<ForkliftBox>(b);
    // Starting as not holding makes the Hold call below record the pose the box has now, so a move
    // cut short halfway keeps the box at that spot.
    holding_ = false;
    Hold();
  } else if (auto* body = box->GetComponent<engine::Rigidbody>()) {
    body->SetIsKinematic(false);
  }
}

// Casts short rays down from the box's base. Each starts 3 cm above it, so a surface touching or
// slightly inside the base is still hit: a gap of 0.04 gives a ray of 0.07.
bool ForkliftGoodPositionFix::Borne(engine::GameObject* box, float gap) const {
  auto* shape = box->GetComponent<engine::BoxCollider>();
  if (!shape) return false;
  engine::Transform* t = box->transform();
  const Vector3 half = shape->size() * 0.5f;
  const engine::Rigidbody* lift = parentRigidbody.Get();
  const float start = 0.03f;
  // Near the base's edges too, where a stand's rails bear it.
  for (float x : {-0.92f, 0.0f, 0.92f})
    for (float z : {-0.92f, 0.0f, 0.92f}) {
      // Of the nine combinations, those with exactly one zero are edge midpoints and are dropped:
      // (0, 0.92) is skipped, (0, 0) and (0.92, 0.92) stay, which leaves five rays.
      if ((x == 0) != (z == 0)) continue;  // the middle and the four corners
      const Vector3 base = t->TransformPoint(shape->center() + Vector3(half.x * x, -half.y, half.z * z));
      for (const auto& hit : engine::Physics::RaycastAll(base + Vector3::Up() * start, Vector3::Down(), start + gap,
                                                         engine::Physics::kAllLayers,
                                                         engine::QueryTriggerInteraction::Ignore)) {
        engine::Collider* c = hit.collider.Get();
        // The box's own colliders and the forklift's are passed over; counting either would make a
        // box on the forks look supported at all times.
        if (!c || c->transform()->IsChildOf(t)) continue;
        if (lift && c->attachedRigidbody() == lift) continue;
        return true;
      }
    }
  return false;
}

void ForkliftGoodPositionFix::Hold() {
  ForkliftBox* box = held_.Get();
  auto* body = box ? box->GetComponent<engine::Rigidbody>() : nullptr;
  // A box no longer carried, or one that lost its body, is just forgotten; there is nothing to
  // give to the physics.
  if (!box || !box->isOnForklift || !body) return LetGo(false);
  engine::Transform* t = box->transform();
  engine::Transform* fix = fixPosition ? fixPosition.Get() : transform();
  if (holding_) {
    // Letting go needs support within 1 cm, but picking up again needs none within 4 cm. With a
    // table 2 cm below, a held box stays held and a resting one stays resting, so the state does
    // not flicker between frames.
    if (Borne(box->gameObject(), 0.01f)) {
      LetGo(true);
      // LetGo has just cleared held_, and without it Update would stop calling Hold.
      held_ = engine::Ref<ForkliftBox>(box);  // still on the forks: held again once lifted off
      return;
    }
    // A kinematic body does not follow the forks by itself, so the stored pose is applied again in
    // every Update.
    t->SetPositionAndRotation(fix->TransformPoint(heldAt_), fix->rotation() * heldTurn_);
    return;
  }
  if (Borne(box->gameObject(), 0.04f)) return;
  // Nothing but the forks bears it: they hold it where it sits.
  heldAt_ = fix->InverseTransformPoint(t->position());
  heldTurn_ = engine::Quaternion::Inverse(fix->rotation()) * t->rotation();
  body->SetIsKinematic(true);
  holding_ = true;
}

// Ends the hold. Passing false leaves the body untouched, and so does a box that was resting
// rather than held.
void ForkliftGoodPositionFix::LetGo(bool giveToPhysics) {
  ForkliftBox* box = held_.Get();
  if (box && holding_ && giveToPhysics)
    if (auto* body = box->GetComponent<engine::Rigidbody>()) {
      body->SetIsKinematic(false);
      engine::Rigidbody* lift = parentRigidbody.Get();
      // The box takes over the forklift's speed at its own position, turning included, so one
      // released on the move does not stop dead.
      body->SetVelocity(lift ? lift->GetPointVelocity(box->transform()->position()) : Vector3::Zero());
      body->SetAngularVelocity(Vector3::Zero());
    }
  held_ = {};
  holding_ = false;
}

void ForkliftGoodPositionFix::SetUnStored(engine::GameObject* box) {
  if (auto* b = box ? box->GetComponent<ForkliftBox>() : nullptr) b->isOnForklift = false;
}

// Stops the tween only. snapping_ stays set, and the next Update sees no tween running and
// finishes through EndSnap.
void ForkliftGoodPositionFix::KillFixTween() {
  if (engine::GameObject* box = target.Get()) engine::Tween::Kill(box->transform());
}

void ForkliftGoodPositionFix::SetisKinematicFalse() {
  engine::GameObject* box = target.Get();
  if (!box) return;
  // A box still being moved onto the forks stays kinematic until the move ends.
  if (box == snapping_.Get()) return;
  if (auto* body = box->GetComponent<engine::Rigidbody>()) body->SetIsKinematic(false);
  target = {};
}

void ForkliftGoodPositionFix::OnDestroy() {
  // EndSnap may itself start a hold, so LetGo comes after it; the other order could leave the box
  // kinematic with no forks to move it.
  if (snapping_ || !apart_.empty()) EndSnap();
  LetGo(true);
}

bool ForkliftGoodPositionFix::Carrying() const {
  // A box being moved on or held up by the forks is carried whatever the trigger saw last.
  for (const engine::GameObject* moving : {snapping_.Get(), held_ ? held_->gameObject() : nullptr})
    if (const auto* b = moving ? moving->GetComponent<ForkliftBox>() : nullptr; b && b->isOnForklift) return true;
  // Otherwise the remembered box counts as carried only while one of its colliders is still inside
  // the trigger.
  ForkliftBox* box = forkliftBox.Get();
  if (!box || !box->isOnForklift) return false;
  return std::any_of(inside_.begin(), inside_.end(),
                     [box](const engine::Ref<engine::Collider>& c) { return c && BoxOf(c.Get()) == box; });
}

void ForkliftGoodPositionFix::Update() {
  // One stage runs per frame: the move has precedence, and holding begins only after it is over.
  if (engine::GameObject* box = snapping_.Get()) {
    if (!engine::Tween::IsTweening(box->transform())) EndSnap();
  } else if (!apart_.empty()) {
    KeepApart(nullptr, false);  // the box went away during its move
  } else if (held_) {
    Hold();
  }
  if (canUse) return;
  times -= engine::Time::deltaTime();
  if (times > 0) return;
  canUse = true;
  // Refilled before the check below, because Release clears canUse again and the new pause needs
  // its full length.
  times = waitTime;
  // The box taken last may have slid off while the trigger was not listening.
  ForkliftBox* box = forkliftBox.Get();
  if (!box || !box->isOnForklift) return;
  std::erase_if(inside_, [](const engine::Ref<engine::Collider>& c) { return !c; });
  const bool stillInside = std::any_of(inside_.begin(), inside_.end(),
                                       [box](const engine::Ref<engine::Collider>& c) { return BoxOf(c.Get()) == box; });
  if (!stillInside) Release(box);
}

void ForkliftGoodPositionFix::OnTriggerEnter(engine::Collider* other) {
  ForkliftBox* box = BoxOf(other);
  if (!box) return;
  engine::Ref<engine::Collider> ref(other);
  // Recorded before the canUse test, so boxes entering during the pause are known when it ends. A
  // collider is listed once, however often it enters.
  if (std::find(inside_.begin(), inside_.end(), ref) == inside_.end()) inside_.push_back(ref);
  if (!canUse) return;
  // Forks hold one box: another bumped meanwhile is pushed, not taken onto the one carried.
  if (box != forkliftBox.Get() && Carrying()) return;
  engine::Log::Info("ForkliftGoodPositionFix " + box->gameObject()->name() + " --> Time " +
                    engine::Strings::ToString(engine::Time::time()));
  forkliftBox = engine::Ref<ForkliftBox>(box);
  // A box already marked as carried is remembered but not snapped a second time.
  if (box->isOnForklift) return;
  SetStored(box->gameObject());
  // Exits caused by the move itself fall into this pause and release nothing; Update checks at its
  // end whether the box is still there.
  canUse = false;
  SetAreaBlink(box->id, true);
  const ModeDataDataKeys mode = ModeInfo::GetSington()->nowModeType();
  if ((mode == ModeDataDataKeys::Mode_ForkliftLevel || mode == ModeDataDataKeys::Mode_ForkliftCareer) &&
      !box->firstChangeMaterial)
    box->forkliftGetBox();
  if (mode == ModeDataDataKeys::Mode_ForkliftLevel)
    if (CarParkGameRule* rule = CarParkGameRule::single.Get();
        rule && rule->modeData && rule->modeData->nowlevel() == 1)
      rule->showTip2();
}

void ForkliftGoodPositionFix::OnTriggerExit(engine::Collider* other) {
  ForkliftBox* box = BoxOf(other);
  if (!box) return;
  // The list is updated for every exit, even one that is ignored below.
  std::erase_if(inside_, [other](const engine::Ref<engine::Collider>& c) { return !c || c.Get() == other; });
  if (!canUse || !IsRealExit(other)) return;
  // A box pushed through the forks' trigger while they carry another leaves nothing: forgetting the carried one
  // would let the next box bumped be taken onto it.
  if (box != forkliftBox.Get() && Carrying()) return;
  Release(box);
}

// The hold ends first, so the box is back with the physics before its mark is cleared. The
// blinking stopped is that of the remembered box, and the pause starts even when none was
// remembered.
void ForkliftGoodPositionFix::Release(ForkliftBox* leaving) {
  if (leaving && leaving == held_.Get()) LetGo(true);
  if (leaving) SetUnStored(leaving->gameObject());
  canUse = false;
  if (ForkliftBox* remembered = forkliftBox.Get()) SetAreaBlink(remembered->id, false);
  forkliftBox = {};
}
