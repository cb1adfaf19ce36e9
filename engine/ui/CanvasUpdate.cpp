/*
 * Keeps enabled canvases and layout groups in lists of handles sorted by instance id, and
 * UpdateAll brings them up to date. Root canvases are scaled and placed first, then the layout
 * groups are rebuilt. A change counter, compared with the count stored for each canvas, decides
 * whether a canvas's subtree has to be synced again.
 */
#include "engine/ui/CanvasUpdate.h"

#include <algorithm>
#include <atomic>

#include "engine/object/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Kept in creation order, so updates and draw order do not depend on the order things were enabled.
template <class T>
void Insert(std::vector<Ref<T>>& list, T* item) {
  // Dead handles go first, because the search below dereferences each one that is left.
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  for (const auto& r : list)
    if (r.Get() == item) return;
  // With ids 3 and 7 in the list, an item with id 5 goes in before 7; an item with the largest id
  // goes at the end.
  auto at = std::find_if(list.begin(), list.end(),
                         [item](const Ref<T>& r) { return r->GetInstanceID() > item->GetInstanceID(); });
  list.insert(at, Ref<T>(item));
}

template <class T>
std::vector<T*> Live(std::vector<Ref<T>>& list) {
  std::erase_if(list, [](const Ref<T>& r) { return !r; });
  std::vector<T*> out;
  // Disabled entries stay registered and are only left out of this result.
  for (const auto& r : list)
    if (r->isActiveAndEnabled()) out.push_back(r.Get());
  return out;
}

std::atomic<uint64_t> unplacedChanges{1};

}  // namespace

void CanvasUpdate::LayoutChangedUnplaced() { unplacedChanges.fetch_add(1, std::memory_order_relaxed); }

bool CanvasUpdate::NeedsPlacing(Canvas* canvas) {
  const uint64_t now = unplacedChanges.load(std::memory_order_relaxed);
  for (Placed& p : placed_)
    if (p.canvas.Get() == canvas) {
      if (p.unplacedCount == now) return false;
      // A stored 4 against a current 5 places the subtree and stores 5, so the next call returns
      // false until the counter moves again.
      p.unplacedCount = now;
      return true;
    }
  placed_.push_back({Ref<Canvas>(canvas), now});
  return true;
}

CanvasUpdate* CanvasUpdate::current() {
  Runtime* r = Runtime::TryCurrent();
  return r ? &r->System<CanvasUpdate>() : nullptr;
}

void CanvasUpdate::Register(Canvas* canvas) { Insert(canvases_, canvas); }
void CanvasUpdate::Unregister(Canvas* canvas) {
  std::erase_if(canvases_, [canvas](const Ref<Canvas>& r) { return !r || r.Get() == canvas; });
  // Forgetting the stored count makes a canvas that registers again get placed on its next update.
  std::erase_if(placed_, [canvas](const Placed& p) { return !p.canvas || p.canvas.Get() == canvas; });
}
void CanvasUpdate::Register(LayoutGroup* group) { Insert(groups_, group); }
void CanvasUpdate::Unregister(LayoutGroup* group) {
  std::erase_if(groups_, [group](const Ref<LayoutGroup>& r) { return !r || r.Get() == group; });
}

std::vector<Canvas*> CanvasUpdate::Canvases() { return Live(canvases_); }

void CanvasUpdate::UpdateAll() {
  std::erase_if(placed_, [](const Placed& p) { return !p.canvas; });
  for (Canvas* c : Live(canvases_)) {
    if (!c->isRootCanvas()) continue;
    if (CanvasScaler* s = c->GetComponent<CanvasScaler>(); s && s->isActiveAndEnabled()) s->Apply();
    c->UpdatePlacement();
    // The rectangle is tested first, so a canvas without one is not recorded as placed.
    if (RectTransform* rt = c->rectTransform(); rt && NeedsPlacing(c)) rt->SyncSubtree();
  }
  LayoutGroup::RebuildAll(Live(groups_));
}

}  // namespace engine
