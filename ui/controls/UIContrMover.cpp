/*
 * Places an image between two points by height and keeps refreshing it from a routine that starts
 * itself again after each wait.
 */
#include "ui/controls/UIContrMover.h"

#include "engine/object/GameObject.h"

void UIContrMover::Reflect(engine::TypeInfo& t) {
  t.Field("downPoint", &UIContrMover::downPoint)
      .Field("upPoint", &UIContrMover::upPoint)
      .Field("moverImage", &UIContrMover::moverImage)
      .Field("pecent", &UIContrMover::pecent)
      .Field("canUse", &UIContrMover::canUse)
      .Field("dtime", &UIContrMover::dtime);
  t.Method("FreshPosition", &UIContrMover::FreshPosition)
      .Method("FreshPositionWithValue", &UIContrMover::FreshPositionWithValue)
      .Method("DOUpdate", &UIContrMover::DOUpdate);
}

void UIContrMover::FreshPositionWithValue(float fraction) {
  if (!moverImage || !downPoint || !upPoint) return;
  auto* rect = moverImage->rectTransform();
  // Heights are anchored y values, so the points and the image need the same parent and anchors to
  // line up. With 100 and 300, a fraction of 0.25 gives 150; above 1 it goes past the upper point.
  const float low = downPoint->anchoredPosition().y, high = upPoint->anchoredPosition().y;
  rect->SetAnchoredPosition({rect->anchoredPosition().x, low + (high - low) * fraction});
}

engine::Routine UIContrMover::DOUpdate() {
  if (!canUse) co_await engine::NextFrame{};
  FreshPosition();
  co_await engine::Seconds{dtime};
  // Begins the next round as a new routine, about dtime after the last refresh.
  StartCoroutine("DOUpdate");
}
