/*
 * Drives a spin as a chain of callbacks over two hop counters. ExcuteAction takes preValue from
 * the frame's present place and sets targetValue beyond the extra rounds. CheckChangeElement then
 * moves preValue on, fades the frame out, places it on the new cell, fades it in, waits, and calls
 * itself again until the counters meet. The counters run past the cell count or below zero, and
 * ClampElementIndex turns them into cell indexes. Fading changes only the alpha, so the hidden
 * frame keeps its place and the next spin starts from there.
 */
#include "rewards/lottery/LotteryFrameMoveControl.h"

#include "engine/tween/Tween.h"
#include "engine/tween/ui/CanvasGroupTween.h"

void LotteryFrameMoveControl::Reflect(engine::TypeInfo& t) {
  t.Field("itemPositionParents", &LotteryFrameMoveControl::itemPositionParents);
  t.Field("useLocalTransformInfo", &LotteryFrameMoveControl::useLocalTransformInfo);
  t.Field("itemPositions", &LotteryFrameMoveControl::itemPositions);
  t.Field("clockwise", &LotteryFrameMoveControl::clockwise);
  t.Field("frameShowTweenDuration", &LotteryFrameMoveControl::frameShowTweenDuration);
  t.Field("frameHideTweenDuration", &LotteryFrameMoveControl::frameHideTweenDuration);
  t.Field("frameCanvasGroup", &LotteryFrameMoveControl::frameCanvasGroup);
  t.Field("skipUnavailableItems", &LotteryFrameMoveControl::skipUnavailableItems);
  t.Field("additionRoundCount", &LotteryFrameMoveControl::additionRoundCount);
  t.Method("GetItemPositions", &LotteryFrameMoveControl::GetItemPositions);
}

void LotteryFrameMoveControl::Start() {
  LotteryBaseControl::Start();
  HidePositions();
  FadeFrame(0, 0, nullptr);
}

void LotteryFrameMoveControl::GetChildPosition(std::vector<engine::Ref<engine::Transform>>& list,
                                               engine::Transform* parent, bool includeDisactive) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    engine::Transform* child = parent->GetChild(i);
    if (includeDisactive || child->gameObject()->activeSelf()) list.emplace_back(child);
  }
}

// Takes inactive children too, so the slots are still found after HidePositions has switched their
// parents off.
void LotteryFrameMoveControl::GetItemPositions() {
  itemPositions.clear();
  for (const auto& parent : itemPositionParents) GetChildPosition(itemPositions, parent.Get(), true);
}

void LotteryFrameMoveControl::HidePositions() {
  for (const auto& parent : itemPositionParents)
    if (parent && parent->gameObject()->activeSelf()) parent->gameObject()->SetActive(false);
}

// Pairs cell i with slot i; when the counts differ, the surplus cells or slots are left alone. The
// local form copies numbers relative to each one's own parent, so cells and slots line up only if
// their parents do.
void LotteryFrameMoveControl::ApplyLayout() {
  for (size_t i = 0; i < items.size() && i < itemPositions.size(); ++i) {
    engine::Transform* slot = itemPositions[i].Get();
    if (!items[i] || !slot) continue;
    engine::Transform* cell = items[i]->transform();
    if (useLocalTransformInfo) {
      cell->SetLocalPosition(slot->localPosition());
      cell->SetLocalRotation(slot->localRotation());
    } else {
      cell->SetPositionAndRotation(slot->position(), slot->rotation());
    }
  }
}

int LotteryFrameMoveControl::ClampElementIndex(int index) const {
  const int count = Count();
  if (count == 0) return -1;
  // The second modulo brings negative counts back into range: with 8 cells, -13 gives -5, then 3.
  return ((index % count) + count) % count;
}

int LotteryFrameMoveControl::GetNearstItems(engine::Transform* target) const { return NearestItem(target); }

// The callback must run on every path, because the hop chain continues from it: at once without a
// frame or with no duration, otherwise when the fade completes.
void LotteryFrameMoveControl::FadeFrame(float endValue, float duration, std::function<void()> callback) {
  engine::CanvasGroup* frame = frameCanvasGroup.Get();
  if (!frame) {
    if (callback) callback();
    return;
  }
  // A running fade is dropped without its completion.
  engine::Tween::Kill(frame, false);
  if (duration > 0) {
    engine::CanvasGroupTween::Fade(frame, endValue, duration)->OnComplete([callback = std::move(callback)] {
      if (callback) callback();
    });
  } else {
    frame->alpha = endValue;
    if (callback) callback();
  }
}

void LotteryFrameMoveControl::ShowFrame(int elementIndex, std::function<void()> callback) {
  // An index without a cell leaves the frame where it is, but the fade and callback still follow.
  if (frameCanvasGroup && elementIndex >= 0 && elementIndex < static_cast<int>(items.size()) && items[static_cast<size_t>(elementIndex)]) {
    engine::Transform* cell = items[static_cast<size_t>(elementIndex)]->transform();
    frameCanvasGroup->transform()->SetPositionAndRotation(cell->position(), cell->rotation());
  }
  FadeFrame(1, frameShowTweenDuration, std::move(callback));
}

void LotteryFrameMoveControl::ExcuteAction() {
  LotteryBaseControl::ExcuteAction();
  preValue = GetCurrentPointElementIndex();
  // With 8 cells, 2 rounds and target 3 this is 19 clockwise and -13 the other way; both clamp to
  // cell 3.
  targetValue = targetElementIndex + additionRoundCount * Count() * moveDirection();
  ShowFrame(ClampElementIndex(preValue), nullptr);
  CheckChangeElement();
}

void LotteryFrameMoveControl::CheckChangeElement() {
  engine::Ref<LotteryFrameMoveControl> self(this);
  const bool short_ = clockwise ? preValue < targetValue : preValue > targetValue;
  // Compared by direction rather than for equality, since skipping a cell can carry preValue past
  // targetValue.
  if (!short_) {
    HideFrame([self] {
      if (self) self->Finish();
    });
    return;
  }
  preValue += moveDirection();
  int cell = ClampElementIndex(preValue);
  // At most one unavailable cell is passed over in a hop, and the extra step counts towards the
  // target.
  if (skipUnavailableItems && cell >= 0 && items[static_cast<size_t>(cell)] && !items[static_cast<size_t>(cell)]->isAvailable) {
    preValue += moveDirection();
    cell = ClampElementIndex(preValue);
  }
  // The pause follows progress through the spin: at hop 10 of 20 the curve is read at 0.5.
  // Anticlockwise both values are normally negative, so the ratio is still positive. A zero target
  // would divide by zero and gets no pause.
  tempDuration = targetValue != 0
                     ? duration * tweenAnimationCurve.Evaluate(static_cast<float>(preValue) / static_cast<float>(targetValue))
                     : 0;
  HideFrame([self, cell] {
    if (!self) return;
    self->ShowFrame(cell, [self] {
      if (!self) return;
      engine::Tween::DelayedCall(
          self->tempDuration,
          [self] {
            if (self) self->CheckChangeElement();
          },
          self->ignoreTimeScale);
    });
  });
}
