/*
 * Filters crane input against six plates and lays those plates out around a box. Each clamp asks
 * the plates whether they are touched and zeroes the input component of the blocked sign, leaving
 * the other component alone. The plate references are shared state: reversing swaps them in pairs,
 * so the clamps and the layout depend on `inReverse` matching the current assignment.
 */
#include "vehicles/limits/CraneLimitTriggerCombos.h"

#include <cmath>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

void CraneLimitTriggerCombos::Reflect(engine::TypeInfo& t) {
  t.Field("forward", &CraneLimitTriggerCombos::forward);
  t.Field("backward", &CraneLimitTriggerCombos::backward);
  t.Field("left", &CraneLimitTriggerCombos::left);
  t.Field("right", &CraneLimitTriggerCombos::right);
  t.Field("up", &CraneLimitTriggerCombos::up);
  t.Field("down", &CraneLimitTriggerCombos::down);
  t.Field("limitSize", &CraneLimitTriggerCombos::limitSize);
  t.Field("limitInterval", &CraneLimitTriggerCombos::limitInterval);
  t.Field("inReverse", &CraneLimitTriggerCombos::inReverse);
  t.Method("ResetTrigger", &CraneLimitTriggerCombos::ResetTrigger);
  t.Method("ClearTriggerColliderList", &CraneLimitTriggerCombos::ClearTriggerColliderList);
  t.Method("ClearLimitTriggerUp", &CraneLimitTriggerCombos::ClearLimitTriggerUp);
  t.Method("ClearLimitTriggerDown", &CraneLimitTriggerCombos::ClearLimitTriggerDown);
  t.Method("SearchChildLimitTrigger", &CraneLimitTriggerCombos::SearchChildLimitTrigger);
  t.Method("GetTriggerCombosSize", &CraneLimitTriggerCombos::GetTriggerCombosSize);
  t.Method("SetTriggerCombosSize", &CraneLimitTriggerCombos::SetTriggerCombosSize);
}

// A missing plate counts as untouched. Asking is not a pure read: hitCount also drops the plate's
// stale entries.
bool CraneLimitTriggerCombos::Touched(const engine::Ref<CraneLimitTrigger>& plate) {
  CraneLimitTrigger* p = plate.Get();
  return p && p->hitCount() > 0;
}

namespace {
// Zeroes `value` when it has the blocked sign; true when it did.
bool Block(float& value, bool blockPositive) {
  // Zero itself never counts as blocked, so idle input is not reported as zeroed.
  if (blockPositive ? value > 0 : value < 0) {
    value = 0;
    return true;
  }
  return false;
}
}  // namespace

// Changes the input in place; x is the body's turn and y the arm's. With only the right plate
// touched, (0.5, -0.2) becomes (0, -0.2) and the result is true, while (-0.5, -0.2) passes
// unchanged.
bool CraneLimitTriggerCombos::ClampBodyRotationInput(engine::Vector2& sourceInput) {
  bool zeroed = false;
  // Both the forward and the backward plate stop a lowering arm.
  if (Touched(forward)) zeroed |= Block(sourceInput.y, false);
  if (Touched(backward)) zeroed |= Block(sourceInput.y, false);
  if (Touched(left)) zeroed |= Block(sourceInput.x, false);
  if (Touched(right)) zeroed |= Block(sourceInput.x, true);
  if (Touched(up)) zeroed |= Block(sourceInput.y, true);
  if (Touched(down)) zeroed |= Block(sourceInput.y, false);
  return zeroed;
}

// Here x is the stretch and y the cord. Forward blocks a positive stretch and backward a negative
// one; the up and down plates each act on both components.
bool CraneLimitTriggerCombos::ClampStretchInput(engine::Vector2& sourceInput) {
  bool zeroed = false;
  if (Touched(forward)) zeroed |= Block(sourceInput.x, true);
  if (Touched(backward)) zeroed |= Block(sourceInput.x, false);
  if (Touched(up)) {
    zeroed |= Block(sourceInput.x, true);
    // The cord's sign runs opposite to the arm's: negative cord input is what an upper contact
    // blocks, positive what a lower contact blocks. With only `up` touched, (0.4, -1) becomes (0,
    // 0), but (-0.4, 1) passes.
    zeroed |= Block(sourceInput.y, false);
  }
  if (Touched(down)) {
    zeroed |= Block(sourceInput.x, false);
    zeroed |= Block(sourceInput.y, true);
  }
  return zeroed;
}

// Forgets the contacts without moving anything; the list fills again through later enter events.
void CraneLimitTriggerCombos::ClearLimitTrigger(CraneLimitTrigger* trigger) {
  if (trigger) trigger->colliderList.clear();
}

void CraneLimitTriggerCombos::ResetTrigger() { ClearTriggerColliderList(); }

void CraneLimitTriggerCombos::ClearTriggerColliderList() {
  for (auto* plate : {&forward, &backward, &left, &right, &up, &down}) ClearLimitTrigger(plate->Get());
}

// Stops at the first touched plate, so the plates after it are not tested in that call.
bool CraneLimitTriggerCombos::LimitFlag() {
  for (auto* plate : {&forward, &backward, &left, &right, &up, &down})
    if (Touched(*plate)) return true;
  return false;
}

// Swaps which plate each name refers to and moves no object. After a switch to true, `forward`
// refers to the plate that was `backward`. Asking for the state already held does nothing, since a
// second swap would undo the first.
void CraneLimitTriggerCombos::SetInverDiretion(bool flag) {
  if (flag == inReverse) return;
  std::swap(forward, backward);
  std::swap(left, right);
  inReverse = flag;
}

// Looks at direct children only. The first child of that name decides: if it has no
// CraneLimitTrigger, the result is null even when a later child has the same name.
CraneLimitTrigger* CraneLimitTriggerCombos::FindLimitTrigger(std::string_view childName) {
  engine::Transform* self = transform();
  for (int i = 0; i < self->childCount(); ++i) {
    engine::Transform* child = self->GetChild(i);
    if (child && child->gameObject()->name() == childName) return child->GetComponent<CraneLimitTrigger>();
  }
  return nullptr;
}

// Overwrites all six references; a plate that is not found becomes empty. The size is measured
// last because it reads the references just set.
void CraneLimitTriggerCombos::SearchChildLimitTrigger() {
  forward = engine::Ref<CraneLimitTrigger>(FindLimitTrigger("Forward"));
  backward = engine::Ref<CraneLimitTrigger>(FindLimitTrigger("Backward"));
  left = engine::Ref<CraneLimitTrigger>(FindLimitTrigger("Left"));
  right = engine::Ref<CraneLimitTrigger>(FindLimitTrigger("Right"));
  up = engine::Ref<CraneLimitTrigger>(FindLimitTrigger("Up"));
  down = engine::Ref<CraneLimitTrigger>(FindLimitTrigger("Down"));
  GetTriggerCombosSize();
}

// Works back from plate positions to box size: a right plate at x = 1.1 with a gap of 0.1 gives
// (1.1 - 0.1) * 2 = 2. The absolute value makes the side irrelevant, so swapped plates measure the
// same. A missing right, up or forward plate leaves its dimension unchanged.
void CraneLimitTriggerCombos::GetTriggerCombosSize() {
  const float gap = limitInterval.x;
  if (CraneLimitTrigger* r = right.Get()) limitSize.x = (std::fabs(r->transform()->localPosition().x) - gap) * 2;
  if (CraneLimitTrigger* u = up.Get()) limitSize.y = (std::fabs(u->transform()->localPosition().y) - gap) * 2;
  if (CraneLimitTrigger* f = forward.Get()) limitSize.z = (std::fabs(f->transform()->localPosition().z) - gap) * 2;
}

void CraneLimitTriggerCombos::SetTriggerCombosSize() {
  const bool reversed = inReverse;
  // The layout below puts `forward` at +z and `right` at +x, so the references must be in their
  // unswapped order first; the last step restores the caller's direction.
  SetInverDiretion(false);
  const float g = limitInterval.x, t = limitInterval.y;
  const float x = limitSize.x, y = limitSize.y, z = limitSize.z;
  auto place = [](const engine::Ref<CraneLimitTrigger>& plate, engine::Vector3 position, engine::Vector3 scale) {
    if (CraneLimitTrigger* p = plate.Get()) {
      p->transform()->SetLocalPosition(position);
      p->transform()->SetLocalScale(scale);
    }
  };
  // With a box length of 4 and a gap of 0.1 the plate stands at z = 2.1. It covers the box's x and
  // y and takes the thickness along z, and GetTriggerCombosSize reads the same length back.
  place(forward, {0, 0, z / 2 + g}, {x, y, t});
  place(backward, {0, 0, -(z / 2 + g)}, {x, y, t});
  place(left, {-(x / 2 + g), 0, 0}, {t, y, z});
  place(right, {x / 2 + g, 0, 0}, {t, y, z});
  place(up, {0, y / 2 + g, 0}, {x, t, z});
  place(down, {0, -(y / 2 + g), 0}, {x, t, z});
  SetInverDiretion(reversed);
}
