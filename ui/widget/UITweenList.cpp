/*
 * Plays groups of tweens one after another by turning a list of groups into delayed calls. Showing
 * first jumps every group to its show-start state, then schedules the starts; hiding first
 * rebuilds its own ordered copy of the list and schedules from that. Both pass through the same
 * scheduler, which takes the action to run as a function, so the small wrappers below exist to
 * pick one overload of each static tween call.
 */
#include "ui/widget/UITweenList.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"

void UITweenList::Reflect(engine::TypeInfo& t) {
  t.Field("ignoreInactiveItemDelay", &UITweenList::ignoreInactiveItemDelay)
      .Field("showInterval", &UITweenList::showInterval)
      .Field("hideInterval", &UITweenList::hideInterval)
      .Field("hideElemntWithReverOrder", &UITweenList::hideElemntWithReverOrder)
      .Field("elementList", &UITweenList::elementList)
      .Field("isAutoPlay", &UITweenList::isAutoPlay);
  t.Method("ShowTweens", &UITweenList::ShowTweens)
      .Method("HideTweens", &UITweenList::HideTweens)
      .Method("SetTweensInitShow", &UITweenList::SetTweensInitShow)
      .Method("SetTweenInitHide", &UITweenList::SetTweenInitHide)
      .Method("CheckElementHideList", &UITweenList::CheckElementHideList);
}

namespace {
void Show(const std::vector<engine::Ref<UITween>>& items, bool ignore) { UITween::ShowTween(items, ignore); }
void Hide(const std::vector<engine::Ref<UITween>>& items, bool ignore) { UITween::HideTween(items, ignore); }
void InitShow(const std::vector<engine::Ref<UITween>>& items) { UITween::SetTweenShow(items); }
void InitTarget(const std::vector<engine::Ref<UITween>>& items) { UITween::SetTweenTarget(items); }
}  // namespace

// False for a group that is empty or holds only null entries.
bool UITweenList::TweenElement::CheckIfActiveItems() const {
  return std::any_of(items.begin(), items.end(), [](const engine::Ref<UITween>& t) {
    return t && t->gameObject()->activeSelf() && t->gameObject()->activeInHierarchy();
  });
}

void UITweenList::Start() {
  if (isAutoPlay) ShowTweens();
}

float UITweenList::ShowTweens() {
  // Done before scheduling, so groups still waiting for their turn already sit at their start
  // values.
  SetTweensInitShow();
  return StartTweens(Show, elementList, showInterval, ignoreInactiveItemDelay);
}

float UITweenList::HideTweens() {
  CheckElementHideList();
  return StartTweens(Hide, elementHideList, hideInterval, ignoreInactiveItemDelay);
}

void UITweenList::SetTweensInitShow() { SetTweenState(InitShow, elementList); }

void UITweenList::SetTweenInitHide() {
  CheckElementHideList();
  SetTweenState(InitTarget, elementHideList);
}

void UITweenList::CheckElementHideList() {
  // Copied afresh on each call, so edits to elementList are picked up and a repeated call does not
  // flip the order back.
  elementHideList = elementList;
  if (hideElemntWithReverOrder) std::reverse(elementHideList.begin(), elementHideList.end());
}

float UITweenList::StartTweens(const TweenEventMethod& eventMethod, const std::vector<TweenElement>& elements,
                               float interval, bool ignoreInactive) {
  const float step = interval > 0 ? interval : 0.0f;
  int k = 0;
  for (const TweenElement& e : elements) {
    // A skipped group takes no time slot: if the second of three is inactive, the third starts at
    // one interval, not two.
    if (ignoreInactive && !e.CheckIfActiveItems()) continue;
    StartTweens(eventMethod, e.items, step * static_cast<float>(k));
    ++k;
  }
  // One interval past the last start: three groups at 0.3 start at 0, 0.3 and 0.6, and this
  // returns 0.9.
  return step * static_cast<float>(k);
}

void UITweenList::StartTweens(const TweenEventMethod& eventMethod, const std::vector<engine::Ref<UITween>>& items,
                              float delay) {
  if (delay <= 0) return eventMethod(items, true);
  // Tied to the first tween of the group, so the start dies with the panel it animates.
  engine::Object* target = nullptr;
  for (const auto& t : items)
    if (t) {
      target = t.Get();
      break;
    }
  if (!target) return;
  // The lambda holds copies of the action and the items, so rebuilding the hide list meanwhile
  // cannot affect a pending start.
  engine::Tween::DelayedCall(
      delay, [eventMethod, items] { eventMethod(items, true); }, true)
      ->SetTarget(target);
}

void UITweenList::SetTweenState(const TweenStateMethod& eventMethod, const std::vector<TweenElement>& elements) {
  for (const TweenElement& e : elements) eventMethod(e.items);
}

void UITweenList::SetTweenState(const TweenStateMethod& eventMethod, const std::vector<engine::Ref<UITween>>& items) {
  eventMethod(items);
}
