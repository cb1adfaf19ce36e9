/*
 * Shows a list of games as pooled items inside a scroll view and keeps the content just long
 * enough for them. Requests started by Init or LoadNextPage answer through a callback into
 * SetInfos or AddInfos, which extend infos, fill the matching items and refresh the state flags
 * and the content size. An item belongs to the entry of infos with the same index, so both lists
 * have to keep their order. The content size is calculated from the entry count and a preset
 * element size, not read from the laid out children. Scrolling by command works by animating the
 * scrollbar's value.
 */
#include "promotion/lists/PromotScrollList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "promotion/library/PromotDebug.h"
#include "promotion/library/VorbelManagers.h"

namespace Vorbel {
namespace {

void SetFlags(const std::vector<engine::Ref<engine::GameObject>>& flags, bool on) {
  PromotDetailFillItem::SetActive(flags, on);
}

// Gives null for a null component and also for one whose transform is not a RectTransform.
engine::RectTransform* RectOf(const engine::Component* c) {
  return c ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

float AxisOf(const engine::Vector2& v, PromotScrollList::Axis axis) {
  return axis == PromotScrollList::Axis::Horizontal ? v.x : v.y;
}

std::string SizeLine(const char* kind, size_t n, const engine::Vector2& view, float size, const engine::Vector2& item) {
  return std::string(kind) + " -> count " + std::to_string(n) + " -> view " + std::to_string(view.x) + " x " +
         std::to_string(view.y) + " -> size " + std::to_string(size) + " -> element " + std::to_string(item.x) +
         " x " + std::to_string(item.y);
}

}  // namespace

// The received infos and the current request are not registered; they are working state, refilled
// through Init.
void PromotScrollList::Reflect(engine::TypeInfo& t) {
  t.Field("scrollRect", &PromotScrollList::scrollRect);
  t.Field<PromotScrollList, ScrollbarValueType>("scrollbarValueType", &PromotScrollList::scrollbarValueType);
  t.Field("itemParent", &PromotScrollList::itemParent);
  t.Field("layoutGroup", &PromotScrollList::layoutGroup);
  t.Field("itemPrefab", &PromotScrollList::itemPrefab);
  t.Field("maxCountLimit", &PromotScrollList::maxCountLimit);
  t.Field("showDebugLog", &PromotScrollList::showDebugLog);
  t.Field("limitMinShowAreaSize", &PromotScrollList::limitMinShowAreaSize);
  t.Field("layoutElementPreset", &PromotScrollList::layoutElementPreset);
  t.Field("items", &PromotScrollList::items);
  t.Field("emptyItemFlags", &PromotScrollList::emptyItemFlags);
  t.Field("hasItemsFlags", &PromotScrollList::hasItemsFlags);
  t.Field("loadingMoreContentFlags", &PromotScrollList::loadingMoreContentFlags);
  t.Field("hasLoadAllContent", &PromotScrollList::hasLoadAllContent);
  t.Field("dragToLoadMoreContentFlags", &PromotScrollList::dragToLoadMoreContentFlags);
  t.Field("hasLoadAllContentFlags", &PromotScrollList::hasLoadAllContentFlags);
  t.Field("additionElements", &PromotScrollList::additionElements);
  t.Method("LoadNextPage", &PromotScrollList::LoadNextPage);
  t.Method("ScrollToStart", &PromotScrollList::ScrollToStart);
  t.Method("ScrollToEnd", &PromotScrollList::ScrollToEnd);
  t.Method("ScrollPageOffset", &PromotScrollList::ScrollPageOffset);
  t.Method("ScrollToPosition", &PromotScrollList::ScrollToPosition);
  t.Method("CaculateScrollContentSize", &PromotScrollList::CaculateScrollContentSize);
}

// Gives a real object in state None, so "no request yet" can be expressed without a null pointer.
GetGameInfoRequestPtr PromotScrollList::BlankRequest() {
  auto blank = std::make_shared<GetGameInfoRequest>();
  blank->state = PromotResourceInfoLoaderState::None;
  return blank;
}

GetGameInfoRequest::Callback PromotScrollList::SetInfosCallback() {
  // The answer may arrive after this list is destroyed. The reference then tests false and the
  // answer is dropped.
  engine::Ref<PromotScrollList> self(this);
  return [self](const PromotGameList* games) {
    if (self) self->SetInfos(games);
  };
}

GetGameInfoRequest::Callback PromotScrollList::AddInfosCallback() {
  engine::Ref<PromotScrollList> self(this);
  return [self](const PromotGameList* games) {
    if (self) self->AddInfos(games);
  };
}

void PromotScrollList::Init() {
  // Shows the entries already held, from 0 to the end; -1 stands for no upper limit.
  FillInfos(0, -1);
  UpdateScrollSizeState();
}

void PromotScrollList::LoadNextPage() { UpdateScrollSizeState(); }

void PromotScrollList_PromotGames::Init() {
  PromotScrollList::Init();
  // Only one request runs at a time; the one under way will deliver through its own callback.
  if (RequestRunning()) {
    PromotDebug::Log("In Requesting", gameObject());
    return;
  }
  if (VorbelManagers* manager = VorbelManagers::UnSafeInstance())
    request = manager->GetPromotGameInfos(gameObject(), SetInfosCallback());
}

void PromotScrollList_UnPromotGames::Init() {
  PromotScrollList::Init();
  if (RequestRunning()) {
    PromotDebug::Log("In Requesting", gameObject());
    return;
  }
  // This list's answers are appended and loading restarts at offset 0, so entries left from before
  // would appear twice.
  infos.clear();
  if (VorbelManagers* manager = VorbelManagers::UnSafeInstance())
    request = manager->GetUnPromotGameInfos(gameObject(), AddInfosCallback(), 0);
}

void PromotScrollList_UnPromotGames::LoadNextPage() {
  if (!hasLoadAllContent) {
    if (RequestRunning()) {
      PromotDebug::Log("In Requesting", gameObject());
    } else if (VorbelManagers* manager = VorbelManagers::UnSafeInstance()) {
      // The number of entries held serves as the offset of the next page: with 20 loaded, the
      // request starts at 20.
      request = manager->GetUnPromotGameInfos(gameObject(), AddInfosCallback(), static_cast<int>(infos.size()));
    }
  }
  // Comes after the new request is stored, so the loading and drag flags are set from it and not
  // from the finished one.
  UpdateScrollSizeState();
}

void PromotScrollList::SetInfos(const PromotGameList* list) {
  infos.clear();
  AddInfos(list);
}

void PromotScrollList::AddInfos(const PromotGameList* list) {
  // A null or empty answer is taken to mean that there is nothing more to load, which stops
  // LoadNextPage from asking again.
  if (!list || list->empty()) {
    hasLoadAllContent = true;
  } else {
    const int start = static_cast<int>(infos.size());
    const int incoming = static_cast<int>(list->size());
    int take = incoming;
    // With a limit of 10, 8 entries held and 5 arriving, 2 are taken and loading ends. Reaching
    // exactly 10 does not end it yet; the next non-empty answer then adds nothing and sets the
    // flag. A limit of zero or less means no limit.
    if (maxCountLimit > 0 && start + incoming > maxCountLimit) {
      take = std::max(0, maxCountLimit - start);
      hasLoadAllContent = true;
    }
    infos.insert(infos.end(), list->begin(), list->begin() + take);
    // Starts at the first new entry, so items filled earlier are not filled again and do not send
    // their displayed event twice.
    FillInfos(start, -1);
  }
  UpdateScrollSizeState();
}

// Fills items startIndex to endIndex, both included; a negative endIndex means through the last
// entry. MakeItems gets the full count and not the range, because it also switches off the items
// beyond it.
void PromotScrollList::FillInfos(int startIndex, int endIndex) {
  const int count = static_cast<int>(infos.size());
  MakeItems(items, itemPrefab.Get(), count);
  auto inRange = [&](int i) { return i < count && (endIndex < 0 || i <= endIndex); };
  int last = -1;
  for (int i = std::max(0, startIndex); inRange(i); ++i) {
    // There can be fewer items than entries, when there is no prefab or a copy could not be made.
    if (i >= static_cast<int>(items.size())) break;
    PromotDetailFillItem* item = items[i].Get();
    if (!item) continue;
    engine::Transform* transform = item->transform();
    if (itemParent && transform->parent() != itemParent.Get()) transform->SetParent(itemParent.Get(), false);
    // Takes the prefab's scale again on each fill, so a reused item does not keep a scale it was
    // given in the meantime.
    if (itemPrefab) transform->SetLocalScale(itemPrefab->transform()->localScale());
    item->FillInfo(infos[i]);
    last = i;
  }
  // A second pass, because the event tells whether its item is the final one, which is known only
  // after filling. For entries 8 and 9 it sends false, then true. If nothing was filled, last
  // stays -1 and no event goes out.
  for (int i = std::max(0, startIndex); i <= last; ++i)
    if (PromotDetailFillItem* item = items[i].Get()) item->SendDisplayedPromotEvent(i == last);
}

// Brings the pool to at least count items and returns the same list. Items are reused and never
// destroyed here.
std::vector<engine::Ref<PromotDetailFillItem>>& PromotScrollList::MakeItems(
    std::vector<engine::Ref<PromotDetailFillItem>>& list, PromotDetailFillItem* prefab, int count) {
  // Entries whose object is gone are removed first; they would otherwise count towards the pool
  // and be dereferenced in the last loop.
  std::erase_if(list, [](const engine::Ref<PromotDetailFillItem>& item) { return !item; });
  if (prefab && static_cast<int>(list.size()) < count) {
    // The prefab is switched on for copying and may be hidden again below, once the copies exist.
    PromotDetailFillItem::SetActive(prefab->gameObject(), true);
    engine::Transform* parent = prefab->transform()->parent();
    while (static_cast<int>(list.size()) < count) {
      engine::GameObject* copy = engine::Instantiate(prefab->gameObject(), parent, false);
      PromotDetailFillItem* item = copy ? copy->GetComponent<PromotDetailFillItem>() : nullptr;
      // Without this exit, a prefab lacking the item component would keep the loop running
      // forever, as the list would not grow.
      if (!item) break;
      list.emplace_back(item);
    }
  }
  // Only a prefab that sits under a parent is hidden; one without a parent is left as it is.
  if (prefab && prefab->transform()->parent() && prefab->gameObject()->activeSelf())
    prefab->gameObject()->SetActive(false);
  // Surplus items are switched off and kept for later: with 5 items and a count of 3, items 3 and
  // 4 go dark. Running after the prefab is hidden, it also shows a prefab that is itself in the
  // list at an index below count.
  for (size_t i = 0; i < list.size(); ++i)
    PromotDetailFillItem::SetActive(list[i]->gameObject(), static_cast<int>(i) < count);
  return list;
}

void PromotScrollList::UpdateScrollSizeState() {
  const bool hasItems = !items.empty();
  SetFlags(emptyItemFlags, !hasItems);
  SetFlags(hasItemsFlags, hasItems);
  // Loading and drag-for-more exclude each other: both need items and content still to come, and
  // differ only in whether a request is running.
  SetFlags(loadingMoreContentFlags, hasItems && RequestRunning() && !hasLoadAllContent);
  SetFlags(dragToLoadMoreContentFlags, hasItems && !RequestRunning() && !hasLoadAllContent);
  SetFlags(hasLoadAllContentFlags, hasLoadAllContent);
  CaculateScrollContentSize();
  engine::Ref<PromotScrollList> self(this);
  // Measures again after half a second, since the view and the additional elements are read from
  // their current rectangles, which a later layout pass can change. The reference covers a list
  // destroyed in between.
  engine::Tween::DelayedCall(0.5f, [self] {
    if (self) self->CaculateScrollContentSize();
  }, true);
}

void PromotScrollList::CaculateScrollContentSize() {
  // The preset is looked up on the prefab once and then kept; one that was set by hand takes
  // precedence.
  if (!layoutElementPreset && itemPrefab)
    layoutElementPreset = engine::Ref<engine::LayoutElement>(itemPrefab->GetComponent<engine::LayoutElement>());
  engine::ScrollRect* view = scrollRect.Get();
  engine::LayoutGroup* layout = layoutGroup.Get();
  engine::LayoutElement* preset = layoutElementPreset.Get();
  if (!view || !layout || !preset) return;
  const engine::Rect viewRect = RectOf(view)->rect();
  const engine::Vector2 viewSize{viewRect.width, viewRect.height};
  const size_t n = infos.size();
  const engine::Vector2 item{preset->minWidth, preset->minHeight};
  const engine::RectOffset& pad = layout->padding;
  auto line = [&](Axis axis, float itemSize, float spacing, float padding, float viewLength, const char* kind) {
    // Five items of 100 with a spacing of 10 and padding of 20 need 500 + 40 + 20 = 560, plus any
    // additional elements. With limitMinShowAreaSize and a view of 800, the result is raised to
    // 800.
    float size = CaculateAdditionLayoutSize(axis) + itemSize * static_cast<float>(n) +
                 spacing * (static_cast<float>(n) - 1) + padding;
    if (limitMinShowAreaSize) size = std::max(size, viewLength);
    SetSizeWithCurrentAnchors(axis, size);
    if (showDebugLog) PromotDebug::Log(SizeLine(kind, n, viewSize, size, item), gameObject());
  };
  if (auto* horizontal = dynamic_cast<engine::HorizontalLayoutGroup*>(layout)) {
    line(Axis::Horizontal, item.x, horizontal->spacing, static_cast<float>(pad.left + pad.right), viewSize.x,
         "Horizontal");
  } else if (auto* vertical = dynamic_cast<engine::VerticalLayoutGroup*>(layout)) {
    line(Axis::Vertical, item.y, vertical->spacing, static_cast<float>(pad.top + pad.bottom), viewSize.y, "Vertical");
  } else if (auto* grid = dynamic_cast<engine::GridLayoutGroup*>(layout)) {
    // A grid grows along one axis only, so exactly one scroll direction must be enabled; with both
    // or neither there is no axis to size.
    if (view->horizontal == view->vertical || !itemParent) return;
    // Makes the grid lay out cells of the very size that the calculation below assumes.
    grid->cellSize = item;
    const engine::Rect parentRect = itemParent->rect();
    const bool acrossIsHorizontal = view->vertical;  // the entries of one line run across the scrolling axis
    const Axis along = acrossIsHorizontal ? Axis::Vertical : Axis::Horizontal;
    // A grid fitting no cell across still holds one entry a line.
    const int perLine = std::max(
        1, acrossIsHorizontal
               ? GetMaxElementCount(parentRect.width, item.x, grid->spacing.x, static_cast<float>(pad.left + pad.right))
               : GetMaxElementCount(parentRect.height, item.y, grid->spacing.y,
                                    static_cast<float>(pad.top + pad.bottom)));
    // A partly filled line takes full room: 7 entries at 3 per line need 3 lines.
    const int lines = static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(perLine)));
    const float itemSize = AxisOf(item, along);
    const float spacing = AxisOf(grid->spacing, along);
    const float padding =
        static_cast<float>(along == Axis::Horizontal ? pad.left + pad.right : pad.top + pad.bottom);
    // Counts lines here, not entries: 3 lines of 100 with a spacing of 10 and padding of 20 take
    // 340.
    float size = CaculateAdditionLayoutSize(along) + itemSize * static_cast<float>(lines) +
                 spacing * (static_cast<float>(lines) - 1) + padding;
    if (limitMinShowAreaSize) size = std::max(size, AxisOf(viewSize, along));
    SetSizeWithCurrentAnchors(along, size);
    if (showDebugLog)
      PromotDebug::Log(SizeLine("Grid", n, viewSize, size, item) + " -> per line " + std::to_string(perLine) +
                           " -> spacing " + std::to_string(spacing) + " -> padding " + std::to_string(padding),
                       gameObject());
  }
}

float PromotScrollList::CaculateAdditionLayoutSize(Axis axis) {
  float total = 0;
  for (size_t i = 0; i < additionElements.size(); ++i) {
    engine::LayoutElement* element = additionElements[i].Get();
    // An empty slot is reported with its index and skipped, so the remaining elements still count.
    if (!element) {
      PromotDebug::LogError(gameObject()->name() + " additionElements[" + std::to_string(i) + "] is null!",
                            gameObject());
      continue;
    }
    // A switched off element takes no room in the layout, so it must not lengthen the content.
    if (!element->gameObject()->activeSelf()) continue;
    const engine::Rect r = RectOf(element)->rect();
    total += axis == Axis::Horizontal ? r.width : r.height;
  }
  return total;
}

void PromotScrollList::SetSizeWithCurrentAnchors(Axis axis, float size) {
  engine::RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
  if (!content) return;
  content->SetSizeWithCurrentAnchors(axis, size);
  // When the items sit in a child of the content, that child is stretched to follow it. If both
  // are the same object, changing the anchors and offsets would undo the size just set.
  if (itemParent && itemParent.Get() != content) {
    itemParent->SetAnchorMin({0, 0});
    itemParent->SetAnchorMax({1, 1});
    itemParent->SetPivot({0.5f, 0.5f});
    itemParent->SetOffsetMin({0, 0});
    itemParent->SetOffsetMax({1, 1});
  }
}

// Has one gap fewer than elements: 3 of 100 with a space of 10 and padding of 20 give 340.
float PromotScrollList::GetMinLayoutSize(int count, float elementSize, float space, float padding) {
  return static_cast<float>(count) * elementSize + static_cast<float>(count - 1) * space + padding;
}

// The reverse of GetMinLayoutSize. One space is added because the last element has no gap after
// it: (340 - 20 + 10) / 110 gives 3, where leaving it out would give 2.
int PromotScrollList::GetMaxElementCount(float layoutSize, float elementSize, float space, float padding) {
  const float step = elementSize + space;
  // Avoids dividing by zero or a negative step; the grid calculation raises the resulting 0 to 1.
  if (step <= 0) return 0;
  return static_cast<int>(std::floor((layoutSize - padding + space) / step));
}

engine::Scrollbar* PromotScrollList::scrollbar() const {
  if (!scrollRect) return nullptr;
  // Vertical wins when the view scrolls both ways.
  return scrollRect->vertical ? scrollRect->verticalScrollbar.Get() : scrollRect->horizontalScrollbar.Get();
}

// Animates the bar and leaves it to the scroll view to follow, so a list without a scrollbar
// ignores all the scroll commands.
void PromotScrollList::ScrollToPosition(float scrollbarValue) {
  engine::Scrollbar* bar = scrollbar();
  if (!bar) return;
  engine::Ref<engine::Scrollbar> ref(bar);
  engine::Tween::To<float>(
      bar, [ref] { return ref ? ref->value() : 0.0f; },
      [ref](float v) {
        if (ref) ref->SetValue(v);
      },
      scrollbarValue, 0.5f)
      ->SetIgnoreTimeScale(true);
}

void PromotScrollList::ScrollToStart() {
  // The bar's value may run either way; with OneToZero the start of the list is at 1.
  ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 1.0f : 0.0f);
}

void PromotScrollList::ScrollToEnd() {
  ScrollToPosition(scrollbarValueType == ScrollbarValueType::OneToZero ? 0.0f : 1.0f);
}

void PromotScrollList::ScrollPageOffset(int pageStep) {
  engine::Scrollbar* bar = scrollbar();
  if (!bar) return;
  // The bar's size is the visible share of the content, while its value runs over the hidden
  // remainder. One view is therefore s / (1 - s) of the value: at 0.2 visible that is 0.25, so
  // four pages lead from start to end.
  const float s = bar->size();
  // A bar that shows everything has no page to move by.
  const float perView = s < 1 ? s / (1 - s) : 0.0f;
  const float sign = scrollbarValueType == ScrollbarValueType::OneToZero ? -1.0f : 1.0f;
  // The sign turns a positive step towards the end of the list: with OneToZero, one page from 1 at
  // 0.25 per view gives 0.75. Clamping makes a step past either end stop there.
  ScrollToPosition(std::clamp(bar->value() + perView * static_cast<float>(pageStep) * sign, 0.0f, 1.0f));
}

void PromotScrollList::GetItems() {
  if (!scrollRect) scrollRect = engine::Ref<engine::ScrollRect>(gameObject()->GetComponentInChildren<engine::ScrollRect>(true));
  // The content's first child is taken as the items' parent and replaces an earlier link, whereas
  // scrollRect is searched for only when unset.
  if (scrollRect && scrollRect->content && scrollRect->content->childCount() > 0)
    itemParent = engine::Ref<engine::RectTransform>(
        dynamic_cast<engine::RectTransform*>(scrollRect->content->GetChild(0)));
  // Read from the parent found above, so it has to come last; it ends up null if that object
  // carries no layout group.
  if (itemParent) layoutGroup = engine::Ref<engine::LayoutGroup>(itemParent->GetComponent<engine::LayoutGroup>());
}

}  // namespace Vorbel
