/*
 * Counts down the time without touches and, when it runs out, moves the linked page snapper and
 * scroll view one step in moveDirection. Update drives everything through CheckTimeValues, which
 * either restarts the countdown while a touch is held or calls TriggerAutoAction. Both kinds of
 * movement share moveDirection and moveLoopType, so a turn made by one also changes the direction
 * of the other. Scrolling works on the content's anchored position along one axis, within a range
 * that is computed on demand and then kept.
 */
#include "promotion/lists/EmptyTouchAutoActionDeal.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "promotion/lists/PromotScrollListPageSelect.h"
#include "ui/controls/ScrollRectAdjust.h"

// Registers the settings and links only. The countdowns, the scroll axis, the position range and
// the running tween are working state and are left out.
void EmptyTouchAutoActionDeal::Reflect(engine::TypeInfo& t) {
  t.Field("testInfo", &EmptyTouchAutoActionDeal::testInfo);
  t.Field("ignoreTimeScale", &EmptyTouchAutoActionDeal::ignoreTimeScale);
  t.Field("detectTouchDelay", &EmptyTouchAutoActionDeal::detectTouchDelay);
  t.Field("actionIntervalAfterPointUp", &EmptyTouchAutoActionDeal::actionIntervalAfterPointUp);
  t.Field("actionIntervalAfterPreAction", &EmptyTouchAutoActionDeal::actionIntervalAfterPreAction);
  t.Field("addtionActionAfterAutoAction", &EmptyTouchAutoActionDeal::addtionActionAfterAutoAction);
  t.Field("moveDirection", &EmptyTouchAutoActionDeal::moveDirection);
  t.Field("moveLoopType", &EmptyTouchAutoActionDeal::moveLoopType);
  t.Field("pageSelect", &EmptyTouchAutoActionDeal::pageSelect);
  t.Field("scrollRect", &EmptyTouchAutoActionDeal::scrollRect);
  t.Field("elementOffset", &EmptyTouchAutoActionDeal::elementOffset);
  t.Field("scrollContentTweenDuration", &EmptyTouchAutoActionDeal::scrollContentTweenDuration);
  t.Field("alwayCaculatePositionRange", &EmptyTouchAutoActionDeal::alwayCaculatePositionRange);
}

int EmptyTouchAutoActionDeal::currentScreenTouchCount() {
  // Real touches take precedence; mouse buttons are consulted only when there are none, so the two
  // are not added together.
  if (const int touches = engine::Input::touchCount(); touches > 0) return touches;
  return (engine::Input::GetMouseButton(0) ? 1 : 0) + (engine::Input::GetMouseButton(1) ? 1 : 0);
}

float EmptyTouchAutoActionDeal::deltaTime() const {
  return ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void EmptyTouchAutoActionDeal::ResetActionTime() {
  // A pause of zero or less after a touch means there is no separate one, and the ordinary
  // interval between actions is used.
  nextActionTimeLeft = actionIntervalAfterPointUp > 0 ? actionIntervalAfterPointUp : actionIntervalAfterPreAction;
}

void EmptyTouchAutoActionDeal::Start() {
  detectTouchDelayLeft = detectTouchDelay;
  ResetActionTime();
}

void EmptyTouchAutoActionDeal::Update() { CheckTimeValues(); }

void EmptyTouchAutoActionDeal::CheckTimeValues() {
  const float dt = deltaTime();
  if (detectTouchDelayLeft > 0) detectTouchDelayLeft -= dt;
  if (currentScreenTouchCount() > 0) {
    // Runs on each frame with a finger or button down, so the pause is measured from the last
    // touched frame and not from the first.
    ResetActionTime();
  } else {
    nextActionTimeLeft -= dt;
    if (nextActionTimeLeft < 0) TriggerAutoAction();
  }
  FreshTestInfo();
}

void EmptyTouchAutoActionDeal::TriggerAutoAction() {
  // Must precede the actions: the scroll tween below limits its duration by nextActionTimeLeft,
  // which is negative at this point until it is reloaded.
  nextActionTimeLeft = actionIntervalAfterPreAction;
  CheckTriggePageStepAction();
  CheckTriggerScrollRectScrollContent();
  addtionActionAfterAutoAction.Invoke();
}

void EmptyTouchAutoActionDeal::CheckTriggePageStepAction() {
  Vorbel::PromotScrollListPageSelect* select = pageSelect.Get();
  if (!select) return;
  const int page = select->nowPage();
  // Pages run from 0 to maxPage - 1. With five pages, moving forward is at its end on page 4 and
  // moving backward on page 0.
  const bool atEnd = (moveDirection > 0 && page >= select->maxPage() - 1) || (moveDirection < 0 && page <= 0);
  if (!atEnd) {
    select->PageStep(moveDirection);
  } else if (moveLoopType == LoopType::Yoyo) {
    // Turns first and then steps, so the end page is not held for an extra interval: from page 4
    // of five the next one is 3.
    moveDirection = -moveDirection;
    select->PageStep(moveDirection);
  } else {
    // Restart jumps to the opposite end: page 4 goes to 0, and page 0 when moving backward goes to
    // the last page.
    select->SetAndClampNowPageIndex(page != 0 ? 0 : select->maxPage() - 1);
  }
}

void EmptyTouchAutoActionDeal::CaculateScrollRectContentPositionRange() {
  engine::ScrollRect* view = scrollRect.Get();
  if (!view || !view->content) return;
  // The axis is stored along with the range, because the scrolling code reads both and they have
  // to describe the same view.
  scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(view);
  ScrollRectAdjust::GetPositionRange(contentPositionRange, view->viewRect(), view->content.Get(), scrollAxis);
}

void EmptyTouchAutoActionDeal::CheckTriggerScrollRectScrollContent() {
  engine::ScrollRect* view = scrollRect.Get();
  if (!view || !view->content) return;
  // A range of (0, 0) stands for "not computed yet". Once it holds other values it is kept, so
  // content that changes size needs alwayCaculatePositionRange.
  if (alwayCaculatePositionRange || contentPositionRange == engine::Vector2{0, 0})
    CaculateScrollRectContentPositionRange();
  // Finishes the previous scroll before the position is read, so the new step counts from where
  // that one was heading and not from a point midway.
  if (preTweener) preTweener->Complete();
  engine::RectTransform* content = view->content.Get();
  const bool horizontal = scrollAxis == Axis::Horizontal;
  const float p = horizontal ? content->anchoredPosition().x : content->anchoredPosition().y;
  const float low = contentPositionRange.x, high = contentPositionRange.y;
  const float step = static_cast<float>(elementOffset);
  float aim;
  if ((moveDirection < 0 && p <= low) || (moveDirection > 0 && p >= high)) {
    if (moveLoopType == LoopType::Yoyo) {
      const int old = moveDirection;
      moveDirection = -moveDirection;
      // Steps back from the end using the old direction: at 400 with direction 1 and a step of 100
      // the aim is 300, and direction -1 stays for the following actions.
      aim = p - static_cast<float>(old) * step;
    } else {
      // With a range of -400 to 0, content at -400 is sent to 0, and content at 0 to -400.
      aim = p <= low ? high : low;
    }
  } else {
    aim = p + static_cast<float>(moveDirection) * step;
  }
  // Shortens the last step to what is left: from -200 with direction -1, a step of 100 and a low
  // end of -250, the aim of -300 becomes -250. The min and max are there because std::clamp
  // requires its lower bound not to exceed the upper one.
  aim = std::clamp(aim, std::min(low, high), std::max(low, high));
  // The tween can outlive the content, so its callbacks hold a checked reference and do nothing
  // once the object is gone.
  engine::Ref<engine::RectTransform> ref(content);
  // The duration is capped by the time left to the next action: a 0.5 second scroll with an
  // interval of 0.3 runs for 0.3. The outer max keeps a negative setting from reaching the tween.
  auto tween = engine::Tween::To<float>(
      content,
      [ref, horizontal] {
        if (!ref) return 0.0f;
        return horizontal ? ref->anchoredPosition().x : ref->anchoredPosition().y;
      },
      [ref, horizontal](float v) {
        if (!ref) return;
        engine::Vector2 at = ref->anchoredPosition();
        (horizontal ? at.x : at.y) = v;
        ref->SetAnchoredPosition(at);
      },
      aim, std::max(0.0f, std::min(scrollContentTweenDuration, nextActionTimeLeft)));
  tween->SetIgnoreTimeScale(ignoreTimeScale);
  preTweener = tween;
}

// Fills the links and elementOffset from the children, inactive ones included. A page snapper
// wins; the scroll view is searched for only when there is none.
void EmptyTouchAutoActionDeal::CheckPageSelectOrScrollItemInfo() {
  pageSelect = engine::Ref<Vorbel::PromotScrollListPageSelect>(
      gameObject()->GetComponentInChildren<Vorbel::PromotScrollListPageSelect>(true));
  if (pageSelect) return;
  scrollRect = engine::Ref<engine::ScrollRect>(gameObject()->GetComponentInChildren<engine::ScrollRect>(true));
  engine::ScrollRect* view = scrollRect.Get();
  if (!view || !view->content) return;
  scrollAxis = ScrollRectAdjust::GetScrollRectDirectionAxis(view);
  const bool horizontal = scrollAxis == Axis::Horizontal;
  engine::RectTransform* content = view->content.Get();
  if (auto* grid = content->GetComponent<engine::GridLayoutGroup>()) {
    // One step is a cell plus the gap after it, cut to a whole number: 120.5 with a spacing of 10
    // gives 130.
    elementOffset = static_cast<int>(horizontal ? grid->cellSize.x + grid->spacing.x : grid->cellSize.y + grid->spacing.y);
    return;
  }
  if (content->childCount() == 0) return;
  engine::Transform* first = content->GetChild(0);
  float size = 0;
  // The first child stands for all entries. Its LayoutElement is preferred to its current
  // rectangle.
  if (auto* element = first->GetComponent<engine::LayoutElement>()) {
    size = ScrollRectAdjust::GetElementSizeValue(scrollAxis, element);
  } else if (auto* rect = dynamic_cast<engine::RectTransform*>(first)) {
    size = horizontal ? rect->rect().width : rect->rect().height;
  }
  if (auto* line = content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) size += line->spacing;
  elementOffset = static_cast<int>(size);
}

void EmptyTouchAutoActionDeal::FreshTestInfo() {
  engine::Text* text = testInfo.Get();
  if (!text) return;
  char buffer[512];
  // snprintf cuts the text to the buffer and terminates it, so a long object name shortens the
  // line and does not overrun.
  std::snprintf(buffer, sizeof buffer,
                "%s -> TouchDelay %g -> DelayLeft %.1f -> AfterPointUp %g\n-> actionInterval %g -> nextTimeLeft %.1f, "
                "Count1 %d",
                gameObject()->name().c_str(), static_cast<double>(detectTouchDelay),
                static_cast<double>(detectTouchDelayLeft), static_cast<double>(actionIntervalAfterPointUp),
                static_cast<double>(actionIntervalAfterPreAction), static_cast<double>(nextActionTimeLeft),
                currentScreenTouchCount());
  text->text = buffer;
}
