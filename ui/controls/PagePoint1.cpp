/*
 * Builds one image per page of the selector, spaces them evenly and repaints them when the page
 * changes. Start delays Creat, which makes the dots and then positions and paints them. Update
 * compares the selector's page with the one last recorded in `preValue` and calls FreashPoint when
 * they differ.
 */
#include "ui/controls/PagePoint1.h"

#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"

void PagePoint1::Reflect(engine::TypeInfo& t) {
  t.Field("choosePoint", &PagePoint1::choosePoint)
      .Field("choosePointColor", &PagePoint1::choosePointColor)
      .Field("noChoosePoint", &PagePoint1::noChoosePoint)
      .Field("noChoosePointColor", &PagePoint1::noChoosePointColor)
      .Field("points", &PagePoint1::points)
      .Field("xDistance", &PagePoint1::xDistance)
      .Field("yDistance", &PagePoint1::yDistance)
      .Field("positionOffset", &PagePoint1::positionOffset)
      .Field("selector", &PagePoint1::selector)
      .Field("freashPositionInRuntime", &PagePoint1::freashPositionInRuntime);
  t.Method("Creat", &PagePoint1::Creat)
      .Method("FreashPosition", &PagePoint1::FreashPosition)
      .Method("FreashPoint", &PagePoint1::FreashPoint);
}

void PagePoint1::Start() {
  // Forgets authored entries first, so Creat does not destroy their objects.
  points.clear();
  Invoke("Creat", 0.1f);
}

void PagePoint1::Creat() {
  for (const auto& p : points)
    if (p) engine::Destroy(p->gameObject());
  points.clear();
  const int count = selector ? selector->maxPage() : 0;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* dot = engine::GameObject::Create("point" + std::to_string(i));
    auto* rect = dot->AddComponent<engine::RectTransform>();
    rect->SetParent(transform(), false);
    // The zero size is temporary: FreashPoint sets the native size once a sprite is assigned.
    rect->SetSizeDelta({0, 0});
    rect->SetLocalScale({1, 1, 1});
    points.emplace_back(dot->AddComponent<engine::Image>());
  }
  FreashPosition();
  // Needed here because Update may already have recorded the current page while there were no dots
  // to paint.
  FreashPoint();
}

void PagePoint1::FreashPosition() {
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i])
      points[i]->rectTransform()->SetAnchoredPosition(
          engine::Vector2{xDistance * static_cast<float>(i), yDistance * static_cast<float>(i)} + positionOffset);
}

void PagePoint1::FreashPoint() {
  // Recorded even with no dots, so Update does not ask for the same repaint every frame.
  hasInitPreValue = true;
  preValue = selector ? selector->nowPage() : -1;
  if (points.empty()) return;
  for (const auto& p : points) {
    if (!p) continue;
    p->sprite = noChoosePoint;
    p->color = noChoosePointColor;
    p->SetNativeSize();
  }
  if (preValue >= 0 && preValue < static_cast<int>(points.size()) && points[static_cast<size_t>(preValue)]) {
    auto& p = points[static_cast<size_t>(preValue)];
    p->sprite = choosePoint;
    p->color = choosePointColor;
    p->SetNativeSize();
  }
}

void PagePoint1::Update() {
  if (freashPositionInRuntime) FreashPosition();
  if (!hasInitPreValue || (selector && selector->nowPage() != preValue)) FreashPoint();
}
