/*
 * Snaps a scroll view to whole pages by writing its content position along the one scrolling axis.
 * Values are measured from the position found by Init, so Init must run before any is read or
 * written. HandleDrag records where a drag began, Update derives page and position from that start
 * while the drag lasts, and HandleDragEnd may add one page for a quick flick. With no drag, Update
 * eases the content towards the current page's value.
 */
#include "promotion/lists/PromotScrollListPageSelect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "promotion/lists/PromotScrollList.h"

namespace Vorbel {
namespace {
std::string Now() { return std::to_string(engine::Time::realtimeSinceStartup()); }

// True when exactly one axis is on. Otherwise it logs at each call, and the callers fall back to x
// if horizontal is on.
bool OneAxis(const engine::ScrollRect* view) {
  if (view->horizontal != view->vertical) return true;
  engine::Log::Error(view->gameObject()->name() + "->  Error Scroll Direction Config! ->" + Now(),
                     view->gameObject()->name());
  return false;
}
}  // namespace

void PromotScrollListPageSelect::Reflect(engine::TypeInfo& t) {
  t.Field("pageChangeEvent", &PromotScrollListPageSelect::pageChangeEvent);
  t.Field("scrollList", &PromotScrollListPageSelect::scrollList);
  t.Field("_scrollRect", &PromotScrollListPageSelect::_scrollRect);
  t.Field("pageElementCount", &PromotScrollListPageSelect::pageElementCount);
  t.Field("_nowPage", &PromotScrollListPageSelect::_nowPage);
  t.Field("_maxPage", &PromotScrollListPageSelect::_maxPage);
  t.Field("pageOffset", &PromotScrollListPageSelect::pageOffset);
  t.Field("smoothTime", &PromotScrollListPageSelect::smoothTime);
  t.Field("moveOffsetPageDirection", &PromotScrollListPageSelect::moveOffsetPageDirection);
  t.Field("moveOffsetValueDirection", &PromotScrollListPageSelect::moveOffsetValueDirection);
  t.Field("quickPageStepDuration", &PromotScrollListPageSelect::quickPageStepDuration);
  t.Field("quickPageStepMinOffset", &PromotScrollListPageSelect::quickPageStepMinOffset);
  t.Method("PageStep", static_cast<void (PromotScrollListPageSelect::*)(int)>(&PromotScrollListPageSelect::PageStep));
  t.Method("FixToPagePosition", &PromotScrollListPageSelect::FixToPagePosition);
  t.Method("CheckAndSetMaxPage", &PromotScrollListPageSelect::CheckAndSetMaxPage);
  t.Method("TriggerPageChangeEvent", &PromotScrollListPageSelect::TriggerPageChangeEvent);
}

// The list's view overwrites _scrollRect on each call, so a view set directly counts only without
// a list.
engine::ScrollRect* PromotScrollListPageSelect::scrollRect() {
  if (scrollList) _scrollRect = scrollList->scrollRect;
  return _scrollRect.Get();
}

void PromotScrollListPageSelect::nowPage(int value) {
  _nowPage = value;
  TriggerPageChangeEvent();
}

// The floor of 1 keeps the last page index from going below 0. Clamping again matters when the
// count shrinks: on page index 4 of 5, a drop to 3 pages selects index 2.
void PromotScrollListPageSelect::maxPage(int value) {
  if (value == _maxPage) return;
  _maxPage = std::max(value, 1);
  SetAndClampNowPageIndex(_nowPage);
}

float PromotScrollListPageSelect::GetValue(const engine::Vector2& position, engine::ScrollRect* view) {
  if (!view) return 0;
  if (!OneAxis(view)) return view->horizontal ? position.x : 0.0f;
  return view->horizontal ? position.x : position.y;
}

void PromotScrollListPageSelect::SetValue(engine::Vector2& position, engine::ScrollRect* view, float value) {
  if (!view) return;
  if (!OneAxis(view)) {
    if (view->horizontal) position.x = value;
    return;
  }
  (view->horizontal ? position.x : position.y) = value;
}

float PromotScrollListPageSelect::AbsolutePosition() {
  engine::ScrollRect* view = scrollRect();
  if (!view || !view->content) return 0;
  return GetValue(view->content->anchoredPosition(), view);
}

void PromotScrollListPageSelect::WriteAbsolutePosition(float value) {
  engine::ScrollRect* view = scrollRect();
  if (!view || !view->content) return;
  engine::Vector2 position = view->content->anchoredPosition();
  SetValue(position, view, value);
  view->content->SetAnchoredPosition(position);
}

float PromotScrollListPageSelect::nowValue() {
  Init();
  _nowValue = AbsolutePosition() - initOffset;
  return _nowValue;
}

void PromotScrollListPageSelect::nowValue(float value) {
  Init();
  _nowValue = value;
  WriteAbsolutePosition(initOffset + value);
}

void PromotScrollListPageSelect::Init() {
  if (inited) return;
  if (engine::ScrollRect* view = scrollRect()) {
    const std::string name = view->gameObject()->name();
    if (view->inertia) {
      view->inertia = false;
      engine::Log::Error(name + " -> the scroll view's inertia must be off for page snapping -> " + Now(), name);
    }
    if (view->movementType == engine::ScrollRect::MovementType::Elastic) {
      view->movementType = engine::ScrollRect::MovementType::Unrestricted;
      engine::Log::Error(name + " -> the scroll view's movement type may not be elastic for page snapping -> " + Now(),
                         name);
    }
  }
  initOffset = AbsolutePosition();
  _nowValue = 0;
  // Set before the event, since a listener that reads nowValue() enters Init again and would
  // otherwise recurse.
  inited = true;
  TriggerPageChangeEvent();
  CheckAndSetMaxPage();
}

void PromotScrollListPageSelect::CheckAndSetMaxPage() {
  if (!scrollList && scrollRect()) return;
  const int n = scrollList ? static_cast<int>(scrollList->infos.size()) : 0;
  // Rounds up: with 3 to a page, 6 records give 5 / 3 + 1 = 2 pages and 7 give 6 / 3 + 1 = 3.
  maxPage((n - 1) / PerPage() + 1);
}

// This count lasts only without a list; with one, the next Update works it out again from the
// list's records.
void PromotScrollListPageSelect::SetMaxPage(int totalCount, int countPerPage) {
  pageElementCount = countPerPage;
  maxPage((totalCount - 1) / PerPage() + 1);
}

int PromotScrollListPageSelect::GetElementPageIndex(int elementIndex) const { return elementIndex / PerPage(); }

int PromotScrollListPageSelect::GetPageOffset(float distance) const {
  if (pageOffset == 0) return 0;
  // With a pageOffset of 300, a move of 140 gives 0, 160 gives 1 and -160 gives -1; exactly 150
  // gives 0, but 450 gives 2.
  return static_cast<int>(std::nearbyint(distance / pageOffset));  // halves to the even page
}

float PromotScrollListPageSelect::GetMoveOffset() { return AbsolutePosition() - oldPagePosition; }

void PromotScrollListPageSelect::SetAndClampNowPageIndex(int page, bool withoutTween) {
  nowPage(std::clamp(page, 0, std::max(_maxPage, 1) - 1));
  if (withoutTween) FixToPagePosition();
}

void PromotScrollListPageSelect::FixToPagePosition() { nowValue(PageValue(_nowPage)); }

void PromotScrollListPageSelect::Update() {
  Init();
  CheckAndSetMaxPage();
  if (dragging) {
    nowPointDownTime += engine::Time::unscaledDeltaTime();
    moveOffset = GetMoveOffset();
    // Counted from oldPage, not _nowPage, because moveOffset is the whole distance since the drag
    // began and would otherwise be added again each frame.
    SetAndClampNowPageIndex(oldPage + moveOffsetPageDirection * GetPageOffset(moveOffset));
    // With a value direction of 1 this writes back the position the content already has; 0 holds
    // it at oldValue.
    nowValue(oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection));
    _inSnapingPosition = true;
    return;
  }
  tempTargetValue = NowPageValue();
  const float current = nowValue();
  if (current == tempTargetValue) {
    _inSnapingPosition = false;
    return;
  }
  // SmoothDamp only closes in on its target, so the last 0.1 is covered in one step.
  float next = tempTargetValue;
  if (std::fabs(current - tempTargetValue) > 0.1f)
    next = engine::Mathf::SmoothDamp(current, tempTargetValue, velocity, smoothTime, engine::Mathf::Infinity,
                                     engine::Time::unscaledDeltaTime());
  nowValue(next);
  _inSnapingPosition = true;
}

void PromotScrollListPageSelect::HandleDrag(engine::PointerEventData& eventData) {
  // Later events of the same drag return here, which keeps the recorded start fixed.
  if (dragging || !eventData.dragging) return;
  Init();
  oldValue = nowValue();
  nowPointDownTime = 0;
  oldPage = _nowPage;
  oldPagePosition = AbsolutePosition();
  dragging = true;
}

void PromotScrollListPageSelect::HandleDragEnd(engine::PointerEventData&) {
  dragging = false;
  moveOffset = GetMoveOffset();
  // A short flick can round to no page change: 80 of a 300 pageOffset gives 0. If it was quick and
  // long enough it still moves one page, and the sign matches the drag's: with a page direction of
  // -1, 300 * 80 * -1 is negative, so the step is -1. A drag that already changed the page gets no
  // extra step.
  if (_nowPage == oldPage && nowPointDownTime < quickPageStepDuration &&
      std::fabs(moveOffset) >= quickPageStepMinOffset)
    PageStep(pageOffset * moveOffset * static_cast<float>(moveOffsetPageDirection) > 0 ? 1 : -1);
  moveOffset = 0;
  oldValue = NowPageValue();
}

}  // namespace Vorbel
