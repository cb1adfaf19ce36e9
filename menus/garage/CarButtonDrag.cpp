/*
 * Turns pointer drags into page numbers and moves the content to match. A press notes the page,
 * each drag step sets the page and shifts the content, the drag's end may turn one page more, and
 * Update eases the content into place while no drag runs. Offsets are measured from
 * oldAnchoredPosition, taken in Awake, so the content must lie at page 0 by then.
 */
#include "menus/garage/CarButtonDrag.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/runtime/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/ui/PointerEventData.h"

void CarButtonDrag::Reflect(engine::TypeInfo& t) {
  t.Field("draging", &CarButtonDrag::draging)
      .Field("moveScale", &CarButtonDrag::moveScale)
      .Field("moveSpeed", &CarButtonDrag::moveSpeed)
      .Field("movePageByDragSpeed", &CarButtonDrag::movePageByDragSpeed)
      .Field("rectTransfrom", &CarButtonDrag::rectTransfrom)
      .Field("moveX", &CarButtonDrag::moveX)
      .Field("moveY", &CarButtonDrag::moveY)
      .Field("fixLimit", &CarButtonDrag::fixLimit)
      .Field("pageDistance", &CarButtonDrag::pageDistance)
      .Field("oldPage", &CarButtonDrag::oldPage)
      .Field("dragEndMethodName", &CarButtonDrag::dragEndMethodName)
      .Field("useMessageUpwards", &CarButtonDrag::useMessageUpwards)
      .Field("_movePosition", &CarButtonDrag::_movePosition);
  t.Method("SendDragEnd", &CarButtonDrag::SendDragEnd);
}

void CarButtonDrag::Awake() {
  // Pointer movement is scaled by 800 over the width: at 1600 pixels that is 0.5, so with a
  // moveScale of 3 a 10 pixel drag shifts the content by 15.
  const int width = engine::Screen::width();
  // Without a screen width the pointer moves the content one to one.
  screenScale = width > 0 ? 800.0f / static_cast<float>(width) : 1;
  if (rectTransfrom) oldAnchoredPosition = rectTransfrom->anchoredPosition();
}

int CarButtonDrag::PageOfOffset(const engine::Vector2& offset) const {
  if (pageDistance == 0) return nowPage();
  int page = nowPage();
  // Content dragged left has a negative offset, hence the minus: with a distance of 1280, -1500
  // gives -1.17, rounds to -1 and means page 1.
  if (moveX) page = -static_cast<int>(std::nearbyint(offset.x / pageDistance));
  if (moveY) page = -static_cast<int>(std::nearbyint((offset.y + pageDistance * 0.5f) / pageDistance));
  // Without pages maxPage() - 1 would be -1, and clamp must not get an upper bound below its lower
  // one.
  return std::clamp(page, 0, std::max(0, maxPage() - 1));
}

void CarButtonDrag::OnPointerDown(engine::PointerEventData&) { oldPage = nowPage(); }

void CarButtonDrag::OnDrag(engine::PointerEventData& eventData) {
  if (!rectTransfrom) return;
  engine::Vector2 offset = rectTransfrom->anchoredPosition() - oldAnchoredPosition;
  _movePosition = offset;
  SetNowPage(PageOfOffset(offset));
  const engine::Vector2 move = eventData.delta * (moveScale * screenScale);
  if (moveX) offset.x += move.x;
  if (moveY) offset.y += move.y;
  if (fixLimit) {
    // Four pages of 1280 keep the offset between -3840 and 0. The min below keeps the bounds in
    // order for a negative pageDistance too.
    const float last = -pageDistance * static_cast<float>(std::max(0, maxPage() - 1));
    if (moveX) offset.x = std::clamp(offset.x, std::min(last, 0.0f), 0.0f);
    if (moveY) offset.y = std::clamp(offset.y, std::min(last, 0.0f), 0.0f);
  }
  rectTransfrom->SetAnchoredPosition(oldAnchoredPosition + offset);
  draging = eventData.dragging;
  vec = eventData.delta;
}

void CarButtonDrag::OnEndDrag(engine::PointerEventData&) {
  SendDragEnd();
  draging = false;
  // A drag that has already changed the page is finished; the flick counts only when the offset
  // alone did not turn it.
  if (nowPage() != oldPage) return;
  // The last step's delta serves as the speed: with the limit at 50, -60 turns to the next page,
  // 60 to the previous one and 40 to neither.
  const float along = moveX ? vec.x : moveY ? vec.y : 0;
  int page = nowPage();
  if (along > movePageByDragSpeed)
    --page;
  else if (along < -movePageByDragSpeed)
    ++page;
  SetNowPage(std::clamp(page, 0, std::max(0, maxPage() - 1)));
}

void CarButtonDrag::SendDragEnd() {
  const engine::Value page(nowPage());
  if (useMessageUpwards)
    gameObject()->SendMessageUpwards(dragEndMethodName, page, engine::SendMessageOptions::DontRequireReceiver);
  else
    gameObject()->SendMessage(dragEndMethodName, page, engine::SendMessageOptions::DontRequireReceiver);
}

void CarButtonDrag::Update() {
  if (draging || !rectTransfrom) return;
  // Capped at 1 so that a long frame lands on the target and does not overshoot: at speed 5, 0.1 s
  // covers half the way and 0.2 s all of it.
  const float t = std::clamp(moveSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
  engine::Vector2 target = oldAnchoredPosition;
  if (moveX) target.x -= static_cast<float>(nowPage()) * pageDistance;
  if (moveY) target.y -= static_cast<float>(nowPage()) * pageDistance;
  const engine::Vector2 now = rectTransfrom->anchoredPosition();
  rectTransfrom->SetAnchoredPosition(now + (target - now) * t);
}
