/*
 * Replaces the visible scrollbar handle with a copy that this component positions itself, and adds
 * an invisible, wider copy around the bar. CloneHandle has to run first, since Update disables the
 * component when there is no copy. After that, data flows one way per frame: while dragging, the
 * copy's position sets the scrollbar value; otherwise the value sets the position. OffsetPercent
 * and OffsetValue are the two directions of that conversion.
 */
#include "ui/controls/ScrollbarAdjust.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

void ScrollbarAdjust::Reflect(engine::TypeInfo& t) {
  t.Field("scrollbar", &ScrollbarAdjust::scrollbar)
      .Field("scrollBarRect", &ScrollbarAdjust::scrollBarRect)
      .Field("handle", &ScrollbarAdjust::handle)
      .Field("targetCloneHandle", &ScrollbarAdjust::targetCloneHandle)
      .Field("expandArea", &ScrollbarAdjust::expandArea)
      .Field("expandScrollBarAreaValue", &ScrollbarAdjust::expandScrollBarAreaValue);
  t.Method("CloneHandle", &ScrollbarAdjust::CloneHandle)
      .Method("SetAnchor", &ScrollbarAdjust::SetAnchor)
      .Method("AdjustRect", &ScrollbarAdjust::AdjustRect)
      .Method("ClampHandle", &ScrollbarAdjust::ClampHandle)
      .Method("Reset", &ScrollbarAdjust::Reset);
}

void ScrollbarAdjust::Reset() {
  scrollbar = GetComponent<engine::Scrollbar>();
  if (scrollbar) {
    handle = scrollbar->handleRect;
    scrollBarRect = scrollbar->GetComponent<engine::RectTransform>();
  }
}

// Without a scrollbar the bar counts as horizontal.
bool ScrollbarAdjust::Vertical() const {
  return scrollbar && (scrollbar->direction == engine::Scrollbar::Direction::BottomToTop ||
                       scrollbar->direction == engine::Scrollbar::Direction::TopToBottom);
}

float ScrollbarAdjust::Length() const {
  if (!scrollBarRect) return 0;
  const engine::Rect r = scrollBarRect->rect();
  return Vertical() ? r.height : r.width;
}

float ScrollbarAdjust::OffsetPercent() const {
  // Distance of the handle's centre from the bar's middle, as a share of the length. Value 1 with
  // size 0.2 gives 0.5 * 0.8 = 0.4.
  return scrollbar ? (scrollbar->value() - 0.5f) * (1 - scrollbar->size()) : 0.0f;
}

float ScrollbarAdjust::OffsetValue(float offset, float length) const {
  const float free = scrollbar ? 1 - scrollbar->size() : 0.0f;
  // A handle that fills the bar (or a bar without length) leaves nothing to map: the value stays.
  if (free <= 0 || length <= 0) return scrollbar ? scrollbar->value() : 0.0f;
  // The reverse of OffsetPercent: offset 40 on length 100 with size 0.2 gives 0.4 / 0.8 + 0.5 = 1.
  return offset / length / free + 0.5f;
}

float ScrollbarAdjust::MaxOffsetValue() const { return scrollbar ? (1 - scrollbar->size()) * 0.5f : 0.0f; }

void ScrollbarAdjust::CloneHandle() {
  if (!handle) return;
  // The original stays in place with its image off, so only the copy is seen. The copies are taken
  // after this and therefore switch their own image on again.
  if (auto* image = handle->GetComponent<engine::Image>()) image->SetEnabled(false);
  SetExpandArea();
  SetAnchor();
}

void ScrollbarAdjust::SetExpandArea() {
  if (!handle || !scrollBarRect) return;
  // The copy is made once; later calls only lay it out again.
  if (!expandArea) {
    engine::GameObject* copy = engine::Instantiate(handle->gameObject(), handle->transform()->parent(), false);
    if (auto* image = copy->GetComponent<engine::Image>()) {
      image->SetEnabled(true);
      // Zero alpha hides the area while its image stays enabled.
      image->color = {1, 1, 1, 0};
    }
    copy->SetName("ExpandScrollArea");
    expandArea = copy->GetComponent<engine::RectTransform>();
  }
  const engine::Rect bar = scrollBarRect->rect();
  expandArea->SetAnchorMin({0.5f, 0.5f});
  expandArea->SetAnchorMax({0.5f, 0.5f});
  expandArea->SetPivot({0.5f, 0.5f});
  expandArea->SetAnchoredPosition({0, 0});
  expandArea->SetLocalRotation(engine::Quaternion::Identity());
  expandArea->SetLocalScale({1, 1, 1});
  // Only the thickness grows: a vertical bar 20 wide with a factor of 3 gets an area 60 wide and
  // as high as the bar.
  expandArea->SetSizeDelta(Vertical() ? engine::Vector2{bar.width * expandScrollBarAreaValue, bar.height}
                                      : engine::Vector2{bar.width, bar.height * expandScrollBarAreaValue});
}

void ScrollbarAdjust::SetAnchor() {
  if (!handle || !scrollbar || !scrollBarRect) return;
  if (!targetCloneHandle) {
    engine::GameObject* copy = engine::Instantiate(handle->gameObject(), handle->transform()->parent(), false);
    auto* image = copy->GetComponent<engine::Image>();
    if (image) {
      image->SetEnabled(true);
      // The scrollbar's state visuals must act on the visible copy, not on the disabled original.
      scrollbar->targetGraphic = image;
    }
    targetCloneHandle = copy->GetComponent<engine::RectTransform>();
  }
  const engine::Rect bar = scrollBarRect->rect();
  // Centred anchors and pivot make the anchored position an offset from the parent's middle, which
  // is the form the offset calculations use.
  targetCloneHandle->SetAnchorMin({0.5f, 0.5f});
  targetCloneHandle->SetAnchorMax({0.5f, 0.5f});
  targetCloneHandle->SetPivot({0.5f, 0.5f});
  targetCloneHandle->SetLocalRotation(engine::Quaternion::Identity());
  targetCloneHandle->SetLocalScale({1, 1, 1});
  // The copy follows the scrollbar's size along the bar: size 0.25 on a height of 200 gives 50.
  targetCloneHandle->SetSizeDelta(Vertical() ? engine::Vector2{bar.width, bar.height * scrollbar->size()}
                                             : engine::Vector2{bar.width * scrollbar->size(), bar.height});
}

bool ScrollbarAdjust::Ready() {
  if (targetCloneHandle && scrollbar && scrollBarRect) return true;
  // Missing parts switch the component off instead of being checked again each frame; it must be
  // enabled again once they exist.
  SetEnabled(false);
  return false;
}

void ScrollbarAdjust::AdjustRect() {
  if (!Ready()) return;
  SetAnchor();
  const float offset = OffsetPercent() * Length();
  // Starting from the current position keeps the coordinate across the bar unchanged.
  engine::Vector2 p = targetCloneHandle->anchoredPosition();
  switch (scrollbar->direction) {
    case engine::Scrollbar::Direction::BottomToTop: p.y = offset; break;
    // In the two reversed directions the value grows against the axis, so the offset changes sign.
    // AdjustScrollValue turns it back the same way.
    case engine::Scrollbar::Direction::TopToBottom: p.y = -offset; break;
    case engine::Scrollbar::Direction::LeftToRight: p.x = offset; break;
    case engine::Scrollbar::Direction::RightToLeft: p.x = -offset; break;
  }
  targetCloneHandle->SetAnchoredPosition(p);
  targetAnchorPosition = p;
}

void ScrollbarAdjust::AdjustScrollValue() {
  if (!Ready()) return;
  // Size and anchors are refreshed before the position is read, so the offset is measured from the
  // middle.
  SetAnchor();
  const engine::Vector2 p = targetCloneHandle->anchoredPosition();
  float offset = 0;
  switch (scrollbar->direction) {
    case engine::Scrollbar::Direction::BottomToTop: offset = p.y; break;
    case engine::Scrollbar::Direction::TopToBottom: offset = -p.y; break;
    case engine::Scrollbar::Direction::LeftToRight: offset = p.x; break;
    case engine::Scrollbar::Direction::RightToLeft: offset = -p.x; break;
  }
  scrollbar->SetValue(OffsetValue(offset, Length()));
}

void ScrollbarAdjust::Update() {
  // Running both directions in one frame would let the old value pull the handle away from the
  // pointer.
  if (drag)
    AdjustScrollValue();
  else
    AdjustRect();
}

void ScrollbarAdjust::ClampHandle() {
  if (!targetCloneHandle || !scrollBarRect) return;
  const engine::Rect bar = scrollBarRect->rect();
  engine::Vector2 p = targetCloneHandle->anchoredPosition();
  // Half of the free share on either side: size 0.2 gives 0.4, so on a height of 200 the centre
  // stays within -80 and 80. The handle's ends then never leave the bar, and the other coordinate
  // is set to zero.
  const float limit = MaxOffsetValue();
  if (Vertical()) {
    p.x = 0;
    p.y = std::clamp(p.y, -bar.height * limit, bar.height * limit);
  } else {
    p.y = 0;
    p.x = std::clamp(p.x, -bar.width * limit, bar.width * limit);
  }
  targetCloneHandle->SetAnchoredPosition(p);
  targetAnchorPosition = p;
}

void ScrollbarAdjust::Follow(const engine::PointerEventData& eventData) {
  if (!targetCloneHandle) return;
  // The pointer position is used unconverted as a world position; the clamp then pulls the handle
  // back onto the bar's line.
  targetCloneHandle->SetPosition({eventData.position.x, eventData.position.y, 0});
  ClampHandle();
}

void ScrollbarAdjust::OnPointerDown(engine::PointerEventData& eventData) {
  drag = true;
  Follow(eventData);
}

void ScrollbarAdjust::OnPointerUp(engine::PointerEventData& eventData) {
  Follow(eventData);
  drag = false;
}
