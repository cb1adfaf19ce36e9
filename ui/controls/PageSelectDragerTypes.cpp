/*
 * Converts pointer movement into a scalar value and a page, and eases the value to the page's
 * resting place afterwards. OnDrag only places a marker and records where a drag began; Update
 * does the moving, from that start while dragging and towards the current page otherwise. EndDrag
 * may add a flick step and leaves the easing to Update. Values are relative to the offset that
 * EnsureInit reads through Getter, and SetNowValue adds it back before calling Setter.
 */
#include "ui/controls/PageSelectDragerTypes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CameraProjection.h"
#include "engine/ui/PointerEventData.h"

void PageSelectDragerTypes::Reflect(engine::TypeInfo& t) {
  t.Field("dragable", &PageSelectDragerTypes::dragable)
      .Field("moveScale", &PageSelectDragerTypes::moveScale)
      .Field("moveSpeed", &PageSelectDragerTypes::moveSpeed)
      .Field("pageOffset", &PageSelectDragerTypes::pageOffset)
      .Field("clampeValueLimit", &PageSelectDragerTypes::clampeValueLimit)
      .Field("content", &PageSelectDragerTypes::content)
      .Field("valueAxis", &PageSelectDragerTypes::valueAxis)
      .Field("pointerAxis", &PageSelectDragerTypes::pointerAxis)
      .Field("moveOffsetPageDirection", &PageSelectDragerTypes::moveOffsetPageDirection)
      .Field("moveOffsetValueDirection", &PageSelectDragerTypes::moveOffsetValueDirection)
      .Field("quickPageStepDuration", &PageSelectDragerTypes::quickPageStepDuration)
      .Field("quickPageStepMinOffset", &PageSelectDragerTypes::quickPageStepMinOffset);
  t.Method("Init", &PageSelectDragerTypes::Init);
}

float PageSelectDragerTypes::GetValue(const engine::Vector3& v, Axis axis) {
  switch (axis) {
    case Axis::X: return v.x;
    case Axis::Y: return v.y;
    case Axis::Z: return v.z;
  }
  engine::Log::Error("Error Axis :" + std::to_string(static_cast<int>(axis)));
  return 0;
}

void PageSelectDragerTypes::SetValue(engine::Vector3& v, Axis axis, float value) {
  switch (axis) {
    case Axis::X: v.x = value; return;
    case Axis::Y: v.y = value; return;
    case Axis::Z: v.z = value; return;
  }
  engine::Log::Error("Error Axis :" + std::to_string(static_cast<int>(axis)));
}

int PageSelectDragerTypes::GetPageOffset(float value) const {
  if (pageOffset == 0) return 0;
  // Rounds to the nearest page, so with a `pageOffset` of 100 a drag of 60 turns one page and a
  // drag of 40 none.
  return static_cast<int>(engine::Mathf::Round(value / pageOffset));
}

void PageSelectDragerTypes::Init() { EnsureInit(); }

void PageSelectDragerTypes::EnsureInit() {
  // Runs once, on first use or from Start, since a value may be set earlier; a second run would
  // take an already moved position as the origin.
  if (inited) return;
  inited = true;
  initOffset = Getter();
  _nowValue = 0;
}

float PageSelectDragerTypes::nowValue() {
  EnsureInit();
  return _nowValue;
}

void PageSelectDragerTypes::SetNowValue(float value) {
  EnsureInit();
  if (clampeValueLimit) {
    // `pageOffset` may be negative: -100 with 5 pages ends at -400, so the bounds are put in order
    // to give std::clamp -400 to 0.
    const float end = pageOffset * static_cast<float>(maxPage() - 1);
    value = std::clamp(value, std::min(0.0f, end), std::max(0.0f, end));
  }
  _nowValue = value;
  Setter(value + initOffset);
}

engine::Canvas* PageSelectDragerTypes::rootCanvas() {
  if (!_rootCanvas) _rootCanvas = GetComponentInParent<engine::Canvas>();
  return _rootCanvas.Get();
}

engine::RectTransform* PageSelectDragerTypes::pointerTransform() {
  if (!_pointerTransform) {
    engine::GameObject* g = engine::GameObject::Create("pointerTransform");
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetParent(transform(), false);
    rect->SetLocalPosition({0, 0, 0});
    rect->SetLocalRotation(engine::Quaternion::Identity());
    rect->SetLocalScale({1, 1, 1});
    _pointerTransform = rect;
  }
  return _pointerTransform.Get();
}

engine::Vector3 PageSelectDragerTypes::PlacePointer(const engine::PointerEventData* eventData) {
  engine::RectTransform* marker = pointerTransform();
  engine::Vector2 screen;
  if (eventData) {
    screen = eventData->position;
  } else if (engine::Input::touchCount() > 0) {
    const engine::Vector3 m = engine::Input::mousePosition();
    screen = {m.x, m.y};
  } else {
    return marker->localPosition();
  }
  engine::Canvas* canvas = rootCanvas();
  const auto* camera = canvas && canvas->worldCamera
                           ? dynamic_cast<const engine::CameraProjection*>(canvas->worldCamera.Get())
                           : nullptr;
  engine::Vector3 world;
  if (camera) {
    // Using this object's own depth puts the marker under the pointer and level with the object.
    const float depth = camera->WorldToScreenPoint(transform()->position()).z;
    world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
  } else {
    world = {screen.x, screen.y, transform()->position().z};
  }
  marker->SetPosition(world);
  return marker->localPosition();
}

float PageSelectDragerTypes::DragOffset() {
  // Measured in this object's local space from the start of the drag, then scaled: 400 units at a
  // `moveScale` of 0.1 count as 40.
  const engine::Vector3 d = (pointerTransform()->localPosition() - oldPointerLocalPosition) * moveScale;
  return GetValue(d, pointerAxis);
}

void PageSelectDragerTypes::Start() { EnsureInit(); }

void PageSelectDragerTypes::OnDrag(engine::PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !dragable) return;
  PlacePointer(&eventData);
  if (!draging && eventData.dragging) {
    EnsureInit();
    oldValue = nowValue();
    nowPointDownTime = 0;
    oldPage = nowPage();
    // Taken after PlacePointer has run, so the drag starts from an offset of zero.
    oldPointerLocalPosition = pointerTransform()->localPosition();
    draging = true;
  }
}

void PageSelectDragerTypes::OnEndDrag(engine::PointerEventData& eventData) { EndDrag(&eventData); }

void PageSelectDragerTypes::EndDrag(const engine::PointerEventData* eventData) {
  if (!isActiveAndEnabled() || !dragable) return;
  if (eventData) PlacePointer(eventData);
  draging = false;
  moveOffset = DragOffset();
  // A flick counts only if the drag itself has not turned the page, so one gesture does not step
  // twice. With a `pageOffset` of 100, a quick drag worth 35 rounds to no page in Update but
  // passes the default minimum of 30 here.
  if (nowPage() == oldPage && nowPointDownTime < quickPageStepDuration &&
      std::fabs(moveOffset) >= quickPageStepMinOffset) {
    const int s = pageOffset * moveOffset * static_cast<float>(moveOffsetPageDirection) > 0 ? 1 : -1;
    SetAndClampNowPageIndex(nowPage() + s);
  }
  moveOffset = 0;
  oldValue = PageValue(nowPage());
  // Compared with the page at the start of the drag, so a drag that returns to its first page
  // raises no event.
  if (nowPage() != oldPage) TriggerPageEndDragEvent();
}

void PageSelectDragerTypes::Update() {
  if (draging) {
    nowPointDownTime += engine::Time::unscaledDeltaTime();
    moveOffset = DragOffset();
    // Page and value are both worked out from the drag's start, not from the last frame, so no
    // error builds up: from page 1 at value 100, an offset of 60 gives page 2 and value 160.
    SetAndClampNowPageIndex(oldPage + moveOffsetPageDirection * GetPageOffset(moveOffset));
    SetNowValue(oldValue + moveOffset * static_cast<float>(moveOffsetValueDirection));
    _inMoving = true;
    return;
  }
  const float value = nowValue();
  const float target = GetNearstTargetValue(value, PageValue(nowPage()));
  if (value == target) {
    _inMoving = false;
    return;
  }
  // Each frame covers a share of the remaining gap, a tenth at speed 5 and 0.02 s. The share is
  // capped at 1 so a long frame cannot overshoot, and within 0.1 the value takes the target
  // exactly, which lets the equality test above end the movement.
  float next = target;
  if (std::fabs(value - target) > 0.1f)
    next = value + (target - value) * std::clamp(moveSpeed * engine::Time::unscaledDeltaTime(), 0.0f, 1.0f);
  SetNowValue(next);
  _inMoving = true;
}

void PageSelectDragerTypes::FixToPagePosition() { SetNowValue(PageValue(nowPage())); }
