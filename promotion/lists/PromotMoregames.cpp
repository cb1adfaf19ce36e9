/*
 * Runs a tabbed window in which one page sits at the centre and the others are parked aside. Start
 * picks the first tab and places it without a slide; later clicks come in through OnTapClick, and
 * both ways end in ChangeToTap. That method settles running slides, updates the buttons and moves
 * two pages, with TweenTap building each slide. The running slides are kept in inTweeningTweens,
 * which their own completion steps edit, so the list has to stay alive as long as they do. The
 * shown tab is kept as a pointer into taps, so that vector must not be resized while the window is
 * in use.
 */
#include "promotion/lists/PromotMoregames.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/lists/PromotScrollList.h"

namespace Vorbel {

void PromotMoregameTapButton::Reflect(engine::TypeInfo& t) {
  t.Field("onClickEvent", &PromotMoregameTapButton::onClickEvent);
  t.Field("stateImage", &PromotMoregameTapButton::stateImage);
  t.Field("onStateSprite", &PromotMoregameTapButton::onStateSprite);
  t.Field("offStateSprite", &PromotMoregameTapButton::offStateSprite);
  t.Field("stateLable", &PromotMoregameTapButton::stateLable);
  t.Field("onStateLableColor", &PromotMoregameTapButton::onStateLableColor);
  t.Field("offStateLableColor", &PromotMoregameTapButton::offStateLableColor);
  t.Method("InvokeClickEvent", &PromotMoregameTapButton::InvokeClickEvent);
}

void PromotMoregameTapButton::SetButtonStateView(bool flag) {
  // Image and label are each optional, so a button may show its state through either one alone.
  if (stateImage) stateImage->sprite = flag ? onStateSprite : offStateSprite;
  if (stateLable) stateLable->color = flag ? onStateLableColor : offStateLableColor;
}

void PromotMoregamesTap::Reflect(engine::TypeInfo& t) {
  t.Field("tapIndex", &PromotMoregamesTap::tapIndex);
  t.Field("disactiveInHide", &PromotMoregamesTap::disactiveInHide);
  t.Field("tapButton", &PromotMoregamesTap::tapButton);
  t.Field("tapWindow", &PromotMoregamesTap::tapWindow);
  t.Field("scrollList", &PromotMoregamesTap::scrollList);
}

// Returns a pointer into the given list, valid until that list reallocates. A null button would
// match the first tab that has no button.
PromotMoregamesTap* PromotMoregamesTap::GetTapByButton(std::vector<PromotMoregamesTap>& list,
                                                       const PromotMoregameTapButton* button) {
  for (auto& tap : list)
    if (tap.tapButton.Get() == button) return &tap;
  return nullptr;
}

void PromotMoregamesTap::CaculateScrollContentSize() {
  if (scrollList) scrollList->CaculateScrollContentSize();
}

void PromotMoregamesTap::SetButtonStateView(bool flag) {
  if (tapButton) tapButton->SetButtonStateView(flag);
}

void PromotMoregames::Reflect(engine::TypeInfo& t) {
  t.Field("destroyToClose", &PromotMoregames::destroyToClose);
  t.Field("hideTweenType", &PromotMoregames::hideTweenType);
  t.Field("showTweenType", &PromotMoregames::showTweenType);
  t.Field("tweenDuration", &PromotMoregames::tweenDuration);
  t.Field("leftSideHideTransform", &PromotMoregames::leftSideHideTransform);
  t.Field("centerShowTransform", &PromotMoregames::centerShowTransform);
  t.Field("rightSideHideTransform", &PromotMoregames::rightSideHideTransform);
  t.Field("currentTap", &PromotMoregames::currentTap);
  t.Field("taps", &PromotMoregames::taps);
  t.Method("OnTapClick", &PromotMoregames::OnTapClick);
  t.Method("Close", &PromotMoregames::Close);
  t.Method("CaculateScrollContentSize", &PromotMoregames::CaculateScrollContentSize);
  t.Method("FinishWindowTweening", &PromotMoregames::FinishWindowTweening);
}

namespace {
// A missing marker counts as the origin, so the window still works with some of the three
// positions unset.
engine::Vector2 PositionOf(const engine::Ref<engine::RectTransform>& rect) {
  return rect ? rect->anchoredPosition() : engine::Vector2{};
}

void SwitchOff(engine::RectTransform* page) {
  if (page && page->gameObject()->activeSelf()) page->gameObject()->SetActive(false);
}
}  // namespace

engine::Vector2 PromotMoregames::leftSideHidePosition() const { return PositionOf(leftSideHideTransform); }
engine::Vector2 PromotMoregames::centerShowPosition() const { return PositionOf(centerShowTransform); }
engine::Vector2 PromotMoregames::rightSideHidePosition() const { return PositionOf(rightSideHideTransform); }

void PromotMoregames::InitTapWindows() {
  if (taps.empty()) {
    PromotDebug::LogError("Error Tap Window Count", gameObject());
    return;
  }
  PromotMoregamesTap* first = nullptr;
  // The authored record is a separate copy and not an element of taps, so its button is used to
  // find the real entry. The test guards against a null button matching a tab without one.
  if (currentTap.tapButton) first = PromotMoregamesTap::GetTapByButton(taps, currentTap.tapButton.Get());
  // Falls back to the first tab when the record names no button or one that no tab has.
  InitTapWindows(first ? first : &taps.front());
}

void PromotMoregames::InitTapWindows(PromotMoregamesTap* initTap) {
  for (auto& tap : taps) {
    if (&tap == initTap || !tap.tapWindow) continue;
    // Parking all on the left is enough whatever the tab order, since TweenTap puts a page at its
    // proper starting side before each slide.
    tap.tapWindow->SetAnchoredPosition(leftSideHidePosition());
    if (tap.disactiveInHide) SwitchOff(tap.tapWindow.Get());
  }
  ChangeToTap(initTap, true);
}

void PromotMoregames::ChangeToTap(PromotMoregamesTap* nextTap, bool withoutTween) {
  if (!nextTap) return;
  // Done before the early return below, so choosing the tab already shown still refreshes its
  // scroll size.
  nextTap->CaculateScrollContentSize();
  // Has to be read before current_ changes, because shownTap answers from current_.
  PromotMoregamesTap* previous = shownTap();
  current_ = nextTap;
  if (nextTap == previous) return;
  PromotDebug::PrintMessage("Promot window: tab " + std::to_string(nextTap->tapIndex), gameObject());
  for (auto& tap : taps) tap.SetButtonStateView(&tap == nextTap);
  // Must come before the next page is switched on. On a quick return to a tab whose page is still
  // sliding out, the completion step of that slide switches the page off; run any later, it would
  // hide the page just chosen.
  FinishWindowTweening();
  if (engine::RectTransform* page = nextTap->tapWindow.Get()) {
    // The last sibling is drawn on top, so the incoming page covers the outgoing one where they
    // overlap.
    page->SetAsLastSibling();
    if (!page->gameObject()->activeSelf()) page->gameObject()->SetActive(true);
  }
  if (!withoutTween) {
    // Before the first change the shown tab is the authored record (index -1, no page): that slides forward.
    const bool forward = nextTap->tapIndex >= previous->tapIndex;
    // Only the leaving page may be switched off at the end of its slide. Going from index 0 to 2,
    // it leaves to the left while the new page enters from the right.
    TweenTap(inTweeningTweens, previous, centerShowPosition(),
             forward ? leftSideHidePosition() : rightSideHidePosition(), tweenDuration, hideTweenType,
             previous->disactiveInHide);
    TweenTap(inTweeningTweens, nextTap, forward ? rightSideHidePosition() : leftSideHidePosition(),
             centerShowPosition(), tweenDuration, showTweenType, false);
    return;
  }
  if (engine::RectTransform* page = previous->tapWindow.Get()) {
    page->SetAnchoredPosition(leftSideHidePosition());
    if (previous->disactiveInHide) SwitchOff(page);
  }
  if (nextTap->tapWindow) nextTap->tapWindow->SetAnchoredPosition(centerShowPosition());
}

void PromotMoregames::TweenTap(TweenList& list, PromotMoregamesTap* tab, engine::Vector2 start, engine::Vector2 end,
                               float duration, engine::Ease easing, bool switchOffAtEnd) {
  if (!tab || !tab->tapWindow) return;
  engine::RectTransform* page = tab->tapWindow.Get();
  // Set at once, so the page does not show at its old place before the first tween step.
  page->SetAnchoredPosition(start);
  engine::Ref<engine::RectTransform> ref(page);
  auto tween = engine::Tween::To<engine::Vector2>(
      page, [ref] { return ref ? ref->anchoredPosition() : engine::Vector2{}; },
      [ref](engine::Vector2 v) {
        if (ref) ref->SetAnchoredPosition(v);
      },
      end, duration);
  tween->SetEase(easing);
  tween->SetIgnoreTimeScale(true);
  // The completion step is stored in the tween itself. A shared pointer captured there would make
  // the tween own itself and never be freed.
  std::weak_ptr<engine::Tween> weak = tween;
  // The list is captured by reference, so it has to outlive the tween; OnDestroy sees to that for
  // the window's own list.
  tween->OnComplete([&list, weak, ref, switchOffAtEnd] {
    if (auto self = weak.lock()) std::erase(list, self);
    if (switchOffAtEnd) SwitchOff(ref.Get());
  });
  list.push_back(tween);
}

void PromotMoregames::FinishWindowTweening() {
  // Completing a slide removes it from the list: work on a copy.
  const TweenList running = inTweeningTweens;
  for (const auto& tween : running)
    if (tween) tween->Complete();
  // Completed slides have already taken themselves out; this drops whatever else is left, null
  // entries included.
  inTweeningTweens.clear();
}

void PromotMoregames::OnDestroy() {
  // The slides' completion steps point into this window's list: they must not outlive it.
  const TweenList running = std::move(inTweeningTweens);
  for (const auto& tween : running)
    if (tween) tween->Kill(false);
}

void PromotMoregames::OnTapClick(PromotMoregameTapButton* button) {
  PromotMoregamesTap* tab = PromotMoregamesTap::GetTapByButton(taps, button);
  if (!tab) {
    // A button that belongs to no tab is reported and the shown tab stays as it is.
    PromotDebug::LogError("Cann't Find Target TapWindow", gameObject());
    return;
  }
  ChangeToTap(tab, false);
}

void PromotMoregames::Close() {
  // With destroyToClose off, the object is only deactivated and keeps its tabs and the shown one.
  // InShowingPromotMoregames in VorbelManagers tests the reference as well as activeSelf and so
  // covers both ways of closing.
  if (destroyToClose) engine::Destroy(gameObject());
  else if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void PromotMoregames::CaculateScrollContentSize() {
  // Covers hidden tabs too, whereas ChangeToTap refreshes only the one being opened.
  for (auto& tap : taps) tap.CaculateScrollContentSize();
}

}  // namespace Vorbel
