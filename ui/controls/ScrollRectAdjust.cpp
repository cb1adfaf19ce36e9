/*
 * Update runs two independent jobs: a countdown that drives the scrollbar's alpha, and a watch on
 * the content position that fires the request event once per overshoot. The watch relies on
 * GetPositionRange, which turns sizes, anchors and pivot into the lowest and highest anchored
 * position. The static functions work out how large content must be for a number of elements and
 * where an element lies in it; CaculateLayoutSize also applies its result to the content.
 */
#include "ui/controls/ScrollRectAdjust.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

void ScrollRectAdjust::Reflect(engine::TypeInfo& t) {
  t.Field("scrollRect", &ScrollRectAdjust::scrollRect)
      .Field("scrollRectRectTransform", &ScrollRectAdjust::scrollRectRectTransform)
      .Field("contentRectTransform", &ScrollRectAdjust::contentRectTransform)
      .Field("requestMoreContensEvent", &ScrollRectAdjust::requestMoreContensEvent)
      .Field("minOutRangeDuration", &ScrollRectAdjust::minOutRangeDuration)
      .Field("minOutRangeOffset", &ScrollRectAdjust::minOutRangeOffset)
      .Field("autoHideFadeTime", &ScrollRectAdjust::autoHideFadeTime)
      .Field("autoHideScrollInterval", &ScrollRectAdjust::autoHideScrollInterval)
      .Field("autoHideScrollbarCanvasGroup", &ScrollRectAdjust::autoHideScrollbarCanvasGroup);
  t.Method("InvokeRequestMoreContensEvent", &ScrollRectAdjust::InvokeRequestMoreContensEvent)
      .Method("ResetAutoHideTimeLeft", &ScrollRectAdjust::ResetAutoHideTimeLeft)
      .Method("GetItems", &ScrollRectAdjust::GetItems);
}

namespace {
// Picks the component along the axis, so the formulas below can be written once for both
// directions.
float Along(engine::Vector2 v, ScrollRectAdjust::RectAxis axis) {
  return axis == ScrollRectAdjust::RectAxis::Vertical ? v.y : v.x;
}
engine::Vector2 SizeOf(engine::RectTransform* r) {
  const engine::Rect rect = r->rect();
  return {rect.width, rect.height};
}
}  // namespace

void ScrollRectAdjust::GetItems() {
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
  // If either rectangle is missing both are taken again from the scroll view, so the pair belongs
  // together.
  if (scrollRect && (!scrollRectRectTransform || !contentRectTransform)) {
    scrollRectRectTransform = scrollRect->GetComponent<engine::RectTransform>();
    contentRectTransform = scrollRect->content;
  }
}

void ScrollRectAdjust::InvokeRequestMoreContensEvent() {
  // Set before the call, so the event is already marked as sent while listeners run. A direct call
  // from outside counts too: Update then stays quiet until the content has been back in range.
  hasSendEvent = true;
  requestMoreContensEvent.Invoke();
}

void ScrollRectAdjust::Update() {
  // Once the countdown reaches zero the alpha is left alone until ResetAutoHideTimeLeft starts it
  // again.
  if (autoHideScrollbarCanvasGroup && autoHideScrollIntervalTimeLeft > 0) {
    autoHideScrollIntervalTimeLeft -= engine::Time::unscaledDeltaTime();
    float alpha;
    // Full alpha until the remaining time drops to the fade time, then a linear fall: with a fade
    // time of 1 and 0.4 s left the alpha is 0.4. A fade time of zero is caught before the division
    // and switches straight to 0.
    if (autoHideScrollIntervalTimeLeft > autoHideFadeTime)
      alpha = 1;
    else if (autoHideFadeTime <= 0)
      alpha = 0;
    else
      alpha = std::max(0.0f, autoHideScrollIntervalTimeLeft / autoHideFadeTime);
    autoHideScrollbarCanvasGroup->alpha = alpha;
  }
  // Placed after the fade, which needs none of these references.
  if (!scrollRect || !scrollRectRectTransform || !contentRectTransform) return;
  currentContentPosition = contentRectTransform->anchoredPosition();
  inOutRangeState = CheckOutRange();
  if (inOutRangeState) {
    // Time counts only while the content stays out; a short pull is forgotten in the branch below,
    // so separate pulls do not add up.
    currentOutRangeRangeTime += engine::Time::unscaledDeltaTime();
    if (!hasSendEvent && currentOutRangeRangeTime > minOutRangeDuration) InvokeRequestMoreContensEvent();
  } else {
    // Returning into range is what allows the next request.
    hasSendEvent = false;
    currentOutRangeRangeTime = 0;
  }
}

// Tests only the far end of each enabled axis, and one axis out is enough. The position ranges are
// refreshed as a side effect, each only when its axis can scroll.
bool ScrollRectAdjust::CheckOutRange() {
  if (!scrollRect || !scrollRectRectTransform || !contentRectTransform) return false;
  const engine::Vector2 view = SizeOf(scrollRectRectTransform.Get()), content = SizeOf(contentRectTransform.Get());
  const engine::Vector2 position = contentRectTransform->anchoredPosition();
  const engine::Vector2 amin = contentRectTransform->anchorMin(), amax = contentRectTransform->anchorMax(),
                        pivot = contentRectTransform->pivot();
  float free = 0, anchorShift = 0, pivotShift = 0;
  bool out = false;
  if (scrollRect->horizontal) {
    GetPositionRange(contentHorizontalPositionRange_, free, anchorShift, pivotShift, view.x, content.x, amin.x, amax.x,
                     pivot.x);
    // Moving towards the right end makes x smaller, so the overshoot is measured below the
    // minimum.
    out = out || contentHorizontalPositionRange_.x - position.x > minOutRangeOffset;
  }
  if (scrollRect->vertical) {
    GetPositionRange(contentVerticalPositionRange_, free, anchorShift, pivotShift, view.y, content.y, amin.y, amax.y,
                     pivot.y);
    // Moving towards the bottom makes y larger, so the overshoot is measured above the maximum.
    // With a maximum of 200 and an offset of 10, a position of 211 is out and 210 is not.
    out = out || position.y - contentVerticalPositionRange_.y > minOutRangeOffset;
  }
  return out;
}

// Example for content hung from the top (both anchors 1, pivot 1), view 100, content 300: 200 can
// move freely, the anchor shift is -50 and the pivot shift 150, so the range is 0 to 200, from top
// to bottom.
void ScrollRectAdjust::GetPositionRange(engine::Vector2& range, float& freeMoveSizeOffset, float& anchorPositionOffset,
                                        float& pivotPositionOffset, float view, float content, float anchorMin,
                                        float anchorMax, float pivot) {
  // Content no larger than the view has nothing to move, and the range shrinks to a single
  // position.
  freeMoveSizeOffset = std::max(content - view, 0.0f);
  // The anchor point is the pivot-weighted mix of both anchors; this is its distance from the
  // view's centre, with the sign turned.
  anchorPositionOffset = ((0.5f - anchorMax) * pivot + (0.5f - anchorMin) * (1 - pivot)) * view;
  pivotPositionOffset = (pivot - 0.5f) * content;
  const float shift = anchorPositionOffset + pivotPositionOffset;
  // The free movement is split evenly around the centred position, then shifted to the coordinates
  // that anchoredPosition uses.
  range = {-freeMoveSizeOffset * 0.5f + shift, freeMoveSizeOffset * 0.5f + shift};
}

void ScrollRectAdjust::GetPositionRange(engine::Vector2& range, engine::RectTransform* scrollRect,
                                        engine::RectTransform* scrollContent, RectAxis axis) {
  // With a missing rectangle the range keeps whatever the caller put in it.
  if (!scrollRect || !scrollContent) return;
  float free = 0, anchorShift = 0, pivotShift = 0;
  GetPositionRange(range, free, anchorShift, pivotShift, Along(SizeOf(scrollRect), axis),
                   Along(SizeOf(scrollContent), axis), Along(scrollContent->anchorMin(), axis),
                   Along(scrollContent->anchorMax(), axis), Along(scrollContent->pivot(), axis));
}

bool ScrollRectAdjust::CheckAnchorPositionRange(engine::Vector2& range, float& freeMoveSizeOffset,
                                                float& anchorPositionOffset, float& pivotPositionOffset,
                                                float currentPosition, float maxOffset, bool checkMinRange, float view,
                                                float content, float anchorMin, float anchorMax, float pivot) {
  GetPositionRange(range, freeMoveSizeOffset, anchorPositionOffset, pivotPositionOffset, view, content, anchorMin,
                   anchorMax, pivot);
  // The flag selects the end to test: below the minimum or above the maximum, in both cases by
  // strictly more than maxOffset.
  return checkMinRange ? range.x - currentPosition > maxOffset : currentPosition - range.y > maxOffset;
}

ScrollRectAdjust::RectAxis ScrollRectAdjust::GetScrollRectDirectionAxis(engine::ScrollRect* scrollRect) {
  if (!scrollRect) return RectAxis::Vertical;
  if (scrollRect->horizontal && !scrollRect->vertical) return RectAxis::Horizontal;
  if (scrollRect->vertical && !scrollRect->horizontal) return RectAxis::Vertical;
  // Both axes or neither leave the direction ambiguous. It is logged, and the answer falls to
  // horizontal for both and vertical for neither.
  engine::Log::Error(scrollRect->name() + "-> Unknow scroll Direction " +
                         engine::Strings::ToString(engine::Time::realtimeSinceStartup()),
                     scrollRect->name());
  return scrollRect->horizontal ? RectAxis::Horizontal : RectAxis::Vertical;
}

float ScrollRectAdjust::GetVectorAxisValue(RectAxis axis, engine::Vector2 v) { return Along(v, axis); }

float ScrollRectAdjust::GetElementSizeValue(RectAxis axis, const engine::LayoutElement* preset) {
  if (!preset) return 0;
  return axis == RectAxis::Vertical ? preset->minHeight : preset->minWidth;
}

float ScrollRectAdjust::GetPaddingValue(const engine::LayoutGroup* group, RectAxis axis) {
  if (!group) return 0;
  return static_cast<float>(axis == RectAxis::Vertical ? group->padding.top + group->padding.bottom
                                                       : group->padding.left + group->padding.right);
}

float ScrollRectAdjust::GetMinLayoutSize(int elementCount, float elementSize, float elementSpace, float layoutPadding) {
  if (elementCount <= 0) return 0;
  // There is one gap fewer than elements: 5 of size 20 with space 4 and padding 10 need 100 + 16 +
  // 10 = 126.
  return static_cast<float>(elementCount) * elementSize + static_cast<float>(elementCount - 1) * elementSpace +
         layoutPadding;
}

float ScrollRectAdjust::GetMaxElementCount(float layoutSize, float elementSize, float elementSpace,
                                           float layoutPadding) {
  const float step = elementSize + elementSpace;
  if (step <= 0) return 0;
  // The last element needs no gap after it, so one gap is added to the room and each element then
  // costs a full step. Room 100, size 20 and space 5 give 105 / 25 = 4.2, so 4. Padding larger
  // than the room can make this negative.
  return std::floor((layoutSize - layoutPadding + elementSpace) / step);
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* preset, engine::ScrollRect* scrollRect,
                                           float additionLayoutSize) {
  if (!scrollRect) return 0;
  const RectAxis axis = GetScrollRectDirectionAxis(scrollRect);
  // An ambiguous direction ends here with 0, after the axis lookup has logged it, and the content
  // keeps its size.
  if (scrollRect->horizontal == scrollRect->vertical) return 0;
  // The scroll view's own rectangle goes in as the limit, so the content is at least as long as
  // the view.
  return CaculateLayoutSize(elementCount, layoutGroup, preset, axis, scrollRect->content.Get(), additionLayoutSize,
                            scrollRect->GetComponent<engine::RectTransform>());
}

float ScrollRectAdjust::CaculateLayoutSize(int elementCount, engine::LayoutGroup* layoutGroup,
                                           const engine::LayoutElement* preset, RectAxis axis,
                                           engine::RectTransform* contentRect, float additionLayoutSize,
                                           engine::RectTransform* limitShowAreaRect) {
  const std::string now = engine::Strings::ToString(engine::Time::realtimeSinceStartup());
  if (!layoutGroup) {
    engine::Log::Error("target layoutGroup is null.  " + now);
    return 0;
  }
  float result = 0;
  if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layoutGroup)) {
    // The preset's minimum size wins over the grid's cell size and is written back, so the grid
    // lays out with the same cell as this calculation.
    const engine::Vector2 cell = preset ? engine::Vector2{preset->minWidth, preset->minHeight} : grid->cellSize;
    grid->cellSize = cell;
    const bool vertical = axis == RectAxis::Vertical;
    const engine::Vector2 gridSize = SizeOf(grid->GetComponent<engine::RectTransform>());
    // Elements per line are counted across the scroll direction: a vertical view fills the grid's
    // width, a horizontal one its height.
    const float perLine =
        vertical ? GetMaxElementCount(gridSize.x, cell.x, grid->spacing.x, GetPaddingValue(grid, RectAxis::Horizontal))
                 : GetMaxElementCount(gridSize.y, cell.y, grid->spacing.y, GetPaddingValue(grid, RectAxis::Vertical));
    // No element fits, or none is asked for: no lines.
    const float lines = perLine > 0 && elementCount > 0 ? std::ceil(static_cast<float>(elementCount) / perLine) : 0;
    // Ten elements at 4 per line make 3 lines; with cell 50, spacing 10, padding 20 and no
    // addition that is 20 + 150 + 20 = 190.
    result = GetPaddingValue(grid, axis) + additionLayoutSize + Along(cell, axis) * lines +
             Along(grid->spacing, axis) * std::max(lines - 1, 0.0f);
  } else {
    if (!preset) {
      engine::Log::Error("target layoutElementPreset is null.  " + now);
      return 0;
    }
    // A layout group of another kind is sized as if it had no spacing.
    auto* line = dynamic_cast<engine::HorizontalOrVerticalLayoutGroup*>(layoutGroup);
    const float spacing = line ? line->spacing : 0.0f;
    const float count = static_cast<float>(std::max(elementCount, 0));
    result = GetPaddingValue(layoutGroup, axis) + additionLayoutSize + GetElementSizeValue(axis, preset) * count +
             spacing * std::max(count - 1, 0.0f);
  }
  if (limitShowAreaRect) result = std::max(result, Along(SizeOf(limitShowAreaRect), axis));
  // The content is resized as well as measured, so a call with a content rectangle is not a mere
  // query.
  if (contentRect) contentRect->SetSizeWithCurrentAnchors(axis, result);
  return result;
}

// Gives the element's line as a share of all lines, growing with the index. For 20 elements at 4
// per line there are 5 lines: index 3 gives 0, index 8 gives 0.6 and index 19 gives 1.
float ScrollRectAdjust::CacualteNormalizedPosition(int elementIndex, int totalElementCount,
                                                   int singleLineElementCount) {
  if (totalElementCount <= 0 || singleLineElementCount <= 0) return 0;
  const float per = static_cast<float>(singleLineElementCount);
  const int lines = static_cast<int>(std::ceil(static_cast<float>(totalElementCount) / per));
  // Lines count from 1 here, hence the index plus one.
  int line = static_cast<int>(std::ceil(static_cast<float>(elementIndex + 1) / per));
  // Lines in the first half are measured from their start instead of their end. With four lines or
  // more this brings the first line to exactly 0.
  if (line < lines / 2) line -= 1;
  return std::clamp(static_cast<float>(line) / static_cast<float>(lines), 0.0f, 1.0f);
}
