/*
 * Moves a root holding the prize cells along one axis and wraps the cells round a window between
 * two limits. A spin first snaps the root to the cell now pointed at and lays the cells out
 * afresh, then tweens the root to the target; each tween step wraps the cells again, and
 * completion ends the spin through the base class. Layout and movement use local coordinates,
 * while the window tests use world coordinates. Start has to run first, since wrapping needs the
 * measuring pivot made there.
 */
#include "rewards/lottery/LotteryAxisMoveControl.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTween.h"

void LotteryAxisMoveControl::Reflect(engine::TypeInfo& t) {
  t.Field("moveDirection", &LotteryAxisMoveControl::moveDirection);
  t.Field("axisMoveRoot", &LotteryAxisMoveControl::axisMoveRoot);
  t.Field("centerPivot", &LotteryAxisMoveControl::centerPivot);
  t.Field("minLimit", &LotteryAxisMoveControl::minLimit);
  t.Field("maxLimit", &LotteryAxisMoveControl::maxLimit);
  t.Field("tempPivot", &LotteryAxisMoveControl::tempPivot);
  t.Field("elementOffset", &LotteryAxisMoveControl::elementOffset);
  t.Field("additionRoundCount", &LotteryAxisMoveControl::additionRoundCount);
  t.Field("keepClampItemPosition", &LotteryAxisMoveControl::keepClampItemPosition);
}

// Cells and root get opposite signs, so they cancel out when the root stands at the index of a
// cell. With RightToLeft and an offset of 200, cell 3 lies at 600 and the root for index 3 at
// -600, which puts the cell on the root's zero point.
float LotteryAxisMoveControl::GetPosition(int offsetCount, bool isElement) const {
  return elementOffset * static_cast<float>(offsetCount) * (isElement ? -RootSign() : RootSign());
}

void LotteryAxisMoveControl::SetPosition(engine::Vector3& position, float value) const {
  (IsHorizontal() ? position.x : position.y) = value;
}

void LotteryAxisMoveControl::AdjustPosition(engine::Vector3& position, float value) const {
  (IsHorizontal() ? position.x : position.y) += value;
}

void LotteryAxisMoveControl::SetPosition(engine::Vector3& offsetVector, int offsetCount, bool isElement) {
  SetPosition(offsetVector, GetPosition(offsetCount, isElement));
}

// Only the coordinate on the moving axis changes; the other two keep their values. The new local
// position is returned, or a zero vector without a transform.
engine::Vector3 LotteryAxisMoveControl::SetPosition(engine::Transform* evt, int offsetCount, bool isElement) {
  if (!evt) return {};
  engine::Vector3 p = evt->localPosition();
  SetPosition(p, offsetCount, isElement);
  evt->SetLocalPosition(p);
  return p;
}

void LotteryAxisMoveControl::SetPosition(engine::Transform* evt, float value) {
  if (!evt) return;
  engine::Vector3 p = evt->localPosition();
  SetPosition(p, value);
  evt->SetLocalPosition(p);
}

void LotteryAxisMoveControl::AdjustPosition(engine::Transform* evt, float value) {
  if (!evt) return;
  engine::Vector3 p = evt->localPosition();
  AdjustPosition(p, value);
  evt->SetLocalPosition(p);
}

void LotteryAxisMoveControl::Start() {
  LotteryBaseControl::Start();
  if (!tempPivot)
    tempPivot = engine::Ref<engine::Transform>(
        engine::GameObject::Create("LotteryAxisMoveControl_TempPivot")->transform());
  // Under the same parent as the centre marker, the pivot is subject to the same scaling, so the
  // distance between the two can serve as a measure in world units.
  if (centerPivot) tempPivot->SetParent(centerPivot->parent(), false);
  SetPosition(tempPivot.Get(), 0.0f);
}

// This keeps the strip wrapped between spins too. The flag governs only this call; the tween wraps
// on each of its steps regardless.
void LotteryAxisMoveControl::Update() {
  LotteryBaseControl::Update();
  if (keepClampItemPosition) ClampItemPositions();
}

void LotteryAxisMoveControl::ApplyLayout() {
  const int n = Count();
  // The division is between integers and drops the remainder: 7 and 8 cells both give 3 steps, so
  // with an offset of 200 the limits stand at -600 and 600.
  const float half = std::abs(elementOffset * static_cast<float>((1 - n) / 2));
  SetPosition(minLimit.Get(), -half);
  SetPosition(maxLimit.Get(), half);
  for (int i = 0; i < n; ++i)
    if (items[static_cast<size_t>(i)]) SetPosition(items[static_cast<size_t>(i)]->transform(), i, true);
  ClampItemPositions();
}

void LotteryAxisMoveControl::ExcuteAction() {
  // The pointed cell is looked up before the root moves. Root and cells then return to their basic
  // slots, which drops the distance gathered by earlier spins but keeps the same cell at the
  // centre. The layout must follow the snap, because wrapping reads world positions that depend on
  // the root.
  SetPosition(axisMoveRoot.Get(), GetCurrentPointElementIndex(), false);
  ApplyLayout();
  LotteryBaseControl::ExcuteAction();
  if (!axisMoveRoot) return;
  engine::Vector3 end = axisMoveRoot->localPosition();
  // The end is counted from slot 0, not from the present cell. With 8 cells, 2 extra rounds and
  // target 3 it is slot 19, or 3800 at an offset of 200; a spin starting at cell 5 travels 14
  // cells.
  SetPosition(end, targetElementIndex + additionRoundCount * Count(), false);
  engine::Ref<LotteryAxisMoveControl> self(this);
  auto tween = engine::TransformTween::LocalMove(axisMoveRoot.Get(), end, duration);
  tween->SetIgnoreTimeScale(ignoreTimeScale);
  SetEase(tween);
  tween->OnUpdate([self] {
    if (self) self->ClampItemPositions();
  });
  // The reward is read from the cell under the centre marker, so this must wait until the root has
  // reached its end position.
  tween->OnComplete([self] {
    if (self) self->Finish();
  });
}

void LotteryAxisMoveControl::ClampItemPositions() {
  const int n = Count();
  if (n == 0 || !tempPivot || !centerPivot || !minLimit || !maxLimit) return;
  // The pivot is set one slot away to measure a cell step in world units. L is the strip length in
  // world units for comparisons, F the same length in local units for moving cells; mixing them
  // would break wrapping under a scaled parent.
  SetPosition(tempPivot.Get(), 1, false);
  const float step = std::abs(GetPosition(tempPivot->position()) - GetPosition(centerPivot->position()));
  const float L = step * static_cast<float>(n);
  const float F = std::abs(elementOffset * static_cast<float>(n));
  // Without a measurable step nothing can be wrapped (no division by zero).
  if (L <= 0) return;
  const float low = GetPosition(minLimit->position()), high = GetPosition(maxLimit->position());
  for (int i = 0; i < n; ++i) {
    LotteryBaseElement* cell = items[static_cast<size_t>(i)].Get();
    if (!cell) continue;
    engine::Transform* t = cell->transform();
    float b = GetPosition(t->position());
    if (b > high) {
      // A cell more than a strip length outside is first brought back by whole strips. With L =
      // 1000 and high = 400, a cell at 3600 is 3.2 strips out, goes back by 3 to 600, and the next
      // test handles the rest.
      if (b - high > L) {
        AdjustPosition(t, -F * std::trunc((b - high) / L));
        b = GetPosition(t->position());
      }
      // A cell changes sides only if it lands on or inside the opposite limit. With 8 cells 200
      // apart and limits of -600 and 600, the one at 1000 goes to -600, but the one at 800 waits,
      // as -800 would lie outside.
      if (b - L >= low) AdjustPosition(t, -F);
    } else if (b < low) {
      if (low - b > L) {
        AdjustPosition(t, F * std::trunc((low - b) / L));
        b = GetPosition(t->position());
      }
      if (b + L <= high) AdjustPosition(t, F);
    }
  }
}

int LotteryAxisMoveControl::GetNearstItems(engine::Transform* target) const { return NearestItem(target); }
