/*
 * Works out where the row's root must stand for the target cell to be in view, and moves it there.
 * Start fills the missing references, keeps the root's first x and schedules FreshPosition, which
 * glides once or turns scrolling off. Update is the other way: it places the root each frame when
 * AlwaysUpdatePosition is set.
 */
#include "rewards/daily/DayLayoutMove.h"

#include <algorithm>

#include "engine/runtime/Preferences.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

void DayLayoutMove::Reflect(engine::TypeInfo& t) {
  t.Field("LayoutRoot", &DayLayoutMove::LayoutRoot);
  t.Field("dailyBonusControl", &DayLayoutMove::dailyBonusControl);
  t.Field("horizontalLayoutGroup", &DayLayoutMove::horizontalLayoutGroup);
  t.Field("offset_XX", &DayLayoutMove::offset_XX);
  t.Field("showNumber", &DayLayoutMove::showNumber);
  t.Field("AlwaysUpdatePosition", &DayLayoutMove::AlwaysUpdatePosition);
  t.Method("FreshPosition", &DayLayoutMove::FreshPosition);
}

void DayLayoutMove::Start() {
  if (!dailyBonusControl) dailyBonusControl = engine::Ref<DailyBonusControl>(GetComponent<DailyBonusControl>());
  if (!horizontalLayoutGroup)
    horizontalLayoutGroup = engine::Ref<engine::HorizontalLayoutGroup>(GetComponentInChildren<engine::HorizontalLayoutGroup>());
  // Kept before anything here moves the root; Update measures from this value.
  if (LayoutRoot) LayoutRootX = LayoutRoot->anchoredPosition().x;
  engine::Ref<DayLayoutMove> self(this);
  engine::Tween::DelayedCall(
      0.2f,
      [self] {
        if (self) self->FreshPosition();
      },
      false)
      ->SetTarget(this);
}

int DayLayoutMove::TargetIndex() const {
  // With showNumber 5 the lowest index is 2: DayNumber 0 gives 2, DayNumber 6 gives 6. A negative
  // DayNumber counts as 0.
  return std::max(std::max(engine::Preferences::GetInt("DayNumber", 0), 0), showNumber / 2);
}

float DayLayoutMove::GoalX(float fromX) const {
  const auto& cells = dailyBonusControl->dayList;
  const auto index = static_cast<size_t>(TargetIndex());
  // With no cell for the day the starting x is returned, so the row stays put.
  if (index >= cells.size() || !cells[index]) return fromX;
  auto* cell = cells[index]->GetComponent<engine::RectTransform>();
  const float inset = horizontalLayoutGroup ? static_cast<float>(horizontalLayoutGroup->padding.left) : 0;
  // The cell's distance past the left padding is taken off the start: fromX 0, cell at 500,
  // padding 20 and offset 0 give -480.
  return offset_XX + (fromX - ((cell ? cell->anchoredPosition().x : 0) - inset));
}

// LayoutRoot must be set when this starts; FreshPosition checks it.
engine::Routine DayLayoutMove::Glide(float goal) {
  const float from = LayoutRoot->anchoredPosition().x;
  for (float elapsed = 0; elapsed < 1; elapsed += engine::Time::deltaTime()) {
    LayoutRoot->SetAnchoredPosition({from + (goal - from) * elapsed, LayoutRoot->anchoredPosition().y});
    co_await engine::NextFrame{};
    // The root can be destroyed while the routine waits, so it is tested before the next step uses
    // it.
    if (!LayoutRoot) co_return;
  }
  // The loop ends before elapsed 1 is drawn, so the exact goal is set here.
  LayoutRoot->SetAnchoredPosition({goal, LayoutRoot->anchoredPosition().y});
}

void DayLayoutMove::FreshPosition() {
  if (!LayoutRoot || !dailyBonusControl) return;
  // With showNumber 5, six cells glide and five do not.
  if (showNumber < static_cast<int>(dailyBonusControl->dayList.size())) {
    StartCoroutine(Glide(GoalX(LayoutRoot->anchoredPosition().x)));
  } else if (auto* scroll = GetComponentInChildren<engine::ScrollRect>()) {
    // Every cell fits: nothing to scroll.
    scroll->SetEnabled(false);
  }
}

void DayLayoutMove::Update() {
  if (!AlwaysUpdatePosition || !LayoutRoot || !dailyBonusControl) return;
  // Measured from the x kept at Start. From the current x the shift would be added again each
  // frame: 0, -480, -960.
  LayoutRoot->SetAnchoredPosition({GoalX(LayoutRootX), LayoutRoot->anchoredPosition().y});
}
