/*
 * Keeps a row of dot images in step with a page selector and gives the dot at the selected page
 * the on look. Start ensures a parent and, if it can, a template, then forces a refresh; Update
 * repeats the work only as its two flags ask, so with both off a page change needs a call to
 * FreshPointIndex. A refresh first brings the pool up to the page count, then paints the live
 * dots.
 */
#include "promotion/lists/PromotScrollListPagePoint.h"

#include "engine/object/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "promotion/lists/PromotScrollListPageSelect.h"

namespace Vorbel {

void PromotScrollListPagePoint::Reflect(engine::TypeInfo& t) {
  t.Field("scrollPageSelect", &PromotScrollListPagePoint::scrollPageSelect);
  t.Field("alwayFreshPointState", &PromotScrollListPagePoint::alwayFreshPointState);
  t.Field("spriteChangeState", &PromotScrollListPagePoint::spriteChangeState);
  t.Field("useNativeSize", &PromotScrollListPagePoint::useNativeSize);
  t.Field("spriteOn", &PromotScrollListPagePoint::spriteOn);
  t.Field("spriteOff", &PromotScrollListPagePoint::spriteOff);
  t.Field("colorChangeState", &PromotScrollListPagePoint::colorChangeState);
  t.Field("colorOn", &PromotScrollListPagePoint::colorOn);
  t.Field("colorOff", &PromotScrollListPagePoint::colorOff);
  t.Field("setPointPosiiton", &PromotScrollListPagePoint::setPointPosiiton);
  t.Field("alwaySetPointPosition", &PromotScrollListPagePoint::alwaySetPointPosition);
  t.Field("pointOffset", &PromotScrollListPagePoint::pointOffset);
  t.Field("positionAlignment", &PromotScrollListPagePoint::positionAlignment);
  t.Field("pointPrefab", &PromotScrollListPagePoint::pointPrefab);
  t.Field("pointParent", &PromotScrollListPagePoint::pointParent);
  t.Field("pointList", &PromotScrollListPagePoint::pointList);
  t.Method("FreshPointIndex", static_cast<void (PromotScrollListPagePoint::*)()>(&PromotScrollListPagePoint::FreshPointIndex));
}

void PromotScrollListPagePoint::Start() {
  // A template is built from spriteOn only when sprites supply both look and size. Otherwise
  // pointPrefab stays empty and MakePoints can only use dots already in pointList.
  if (!pointPrefab && spriteChangeState && useNativeSize) {
    engine::GameObject* dot = engine::GameObject::Create("pointPrefab");
    dot->AddComponent<engine::RectTransform>();
    dot->transform()->SetParent(transform(), false);
    auto* image = dot->AddComponent<engine::Image>();
    image->sprite = spriteOn;
    image->SetNativeSize();
    pointPrefab = engine::Ref<engine::Image>(image);
  }
  if (!pointParent) pointParent = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
  FreshPointIndex(true);
}

void PromotScrollListPagePoint::Update() {
  if (alwayFreshPointState) FreshPointIndex(false);
  if (alwaySetPointPosition) FreshPositions();
}

void PromotScrollListPagePoint::FreshPointIndex(bool ignorePreState) {
  PromotScrollListPageSelect* select = scrollPageSelect.Get();
  if (!select) return;
  CheckPointCount(ignorePreState);
  bool missing = false;
  for (size_t i = 0; i < pointList.size(); ++i) {
    if (engine::Image* dot = pointList[i].Get()) SetPointState(dot, static_cast<int>(i) == select->nowPage(), ignorePreState);
    else missing = true;
  }
  // Destroyed dots still count in pointList.size(), so an unforced check could find the pool large
  // enough; the forced one erases them and refills it.
  if (missing) CheckPointCount(true);
}

void PromotScrollListPagePoint::CheckPointCount(bool ignorePreState) {
  const int pages = scrollPageSelect ? scrollPageSelect->maxPage() : 0;
  // Unforced, 3 dots for 5 pages go on to MakePoints, while 5 dots for 3 pages, or a single page,
  // return here.
  if (!ignorePreState && (pages <= 1 || static_cast<int>(pointList.size()) >= pages)) return;
  MakePoints(pointList, pointPrefab.Get(), pointParent.Get(), pages);
  FreshPositions();
}

void PromotScrollListPagePoint::SetPointState(engine::Image* point, bool on, bool ignorePreState) {
  if (!point) return;
  if (spriteChangeState) {
    const auto& sprite = on ? spriteOn : spriteOff;
    if (ignorePreState || point->sprite != sprite) {
      point->sprite = sprite;
      if (useNativeSize) point->SetNativeSize();
    }
  }
  if (colorChangeState) {
    const engine::Color& color = on ? colorOn : colorOff;
    if (ignorePreState || point->color != color) point->color = color;
  }
}

void PromotScrollListPagePoint::FreshPositions() {
  if (!scrollPageSelect || !setPointPosiiton) return;
  // The span comes from the page count, not the pool size, so surplus dots do not shift the row.
  const engine::Vector2 span = pointOffset * static_cast<float>(scrollPageSelect->maxPage() - 1);
  // Row alignment around the parent's origin: TextAnchor runs upper, middle, lower and left, centre, right.
  const int row = static_cast<int>(positionAlignment) / 3;
  const int column = static_cast<int>(positionAlignment) % 3;
  // Five pages with an offset of (50, 0) span 200; MiddleCenter is 4, so row 1 and column 1, and
  // the dots land on x = -100, -50, 0, 50 and 100. Column 0 puts the first dot on the origin,
  // column 2 the last page's dot.
  pointInitPosition.y = row == 0 ? -span.y : row == 1 ? -span.y / 2 : 0.0f;
  pointInitPosition.x = column == 0 ? 0.0f : column == 1 ? -span.x / 2 : -span.x;
  for (size_t i = 0; i < pointList.size(); ++i)
    if (engine::Image* dot = pointList[i].Get())
      dot->rectTransform()->SetAnchoredPosition(pointInitPosition + pointOffset * static_cast<float>(i));
}

void PromotScrollListPagePoint::MakePoints(std::vector<engine::Ref<engine::Image>>& list, engine::Image* prefab,
                                           engine::RectTransform* parent, int count) {
  // Dead references go first, because the last loop dereferences every entry unchecked.
  std::erase_if(list, [](const engine::Ref<engine::Image>& dot) { return !dot; });
  if (prefab && static_cast<int>(list.size()) < count) {
    if (!prefab->gameObject()->activeSelf()) prefab->gameObject()->SetActive(true);
    while (static_cast<int>(list.size()) < count) {
      engine::GameObject* copy = engine::Instantiate(prefab->gameObject(), parent, false);
      auto* dot = copy ? copy->GetComponent<engine::Image>() : nullptr;
      // Without an Image the list does not grow, so the loop would never reach count.
      if (!dot) break;
      if (parent && copy->transform()->parent() != parent) copy->transform()->SetParent(parent, false);
      copy->transform()->SetLocalScale(prefab->transform()->localScale());
      list.emplace_back(dot);
    }
  }
  // A template under a parent would show as an extra dot. The loop below turns it on again if it
  // is itself among the first count entries.
  if (prefab && prefab->transform()->parent() && prefab->gameObject()->activeSelf())
    prefab->gameObject()->SetActive(false);
  for (size_t i = 0; i < list.size(); ++i) {
    engine::GameObject* g = list[i]->gameObject();
    const bool on = static_cast<int>(i) < count;
    if (g->activeSelf() != on) g->SetActive(on);
  }
}

}  // namespace Vorbel
