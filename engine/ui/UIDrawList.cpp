/*
 * Gathers active graphics into batches, one for each root canvas and each nested canvas that
 * overrides sorting, then sorts the batches and flattens them. Collect walks depth first, adding
 * an object's graphics before its children's, so children draw on top.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

struct Batch {
  Canvas* canvas;
  Canvas* root;
  int group;
  int order;
  size_t sequence;
  std::vector<Graphic*> graphics;
};

void Collect(GameObject* g, size_t batch, std::vector<Batch>& batches) {
  if (!g->activeInHierarchy()) return;
  Canvas* own = g->GetComponent<Canvas>();
  // The walk starts on the root canvas's own object; comparing with the batch's canvas stops it
  // opening a second batch there.
  if (own && own->enabled() && own != batches[batch].canvas && own->overrideSorting) {
    // Root and group are inherited, so a nested canvas competes by its own order with the whole
    // group.
    Batch b{own, batches[batch].root, batches[batch].group, own->sortingOrder, batches.size(), {}};
    batches.push_back(b);
    // An index, since push_back may move the batches.
    batch = batches.size() - 1;
  }
  for (Graphic* gr : g->GetComponents<Graphic>())
    if (gr->isActiveAndEnabled()) batches[batch].graphics.push_back(gr);
  std::vector<Transform*> kids = g->transform()->Children();
  for (Transform* t : kids) Collect(t->gameObject(), batch, batches);
}

}  // namespace

std::vector<UIDrawItem> UIDrawList::Build() {
  std::vector<Batch> batches;
  CanvasUpdate* update = CanvasUpdate::current();
  if (!update) return {};
  for (Canvas* c : update->Canvases()) {
    if (!c->isRootCanvas()) continue;
    int group = c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay ? 1 : 0;
    batches.push_back(Batch{c, c, group, c->sortingOrder, batches.size(), {}});
    Collect(c->gameObject(), batches.size() - 1, batches);
  }
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    if (a.group != b.group) return a.group < b.group;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
  std::vector<UIDrawItem> out;
  for (const Batch& b : batches)
    for (Graphic* g : b.graphics) out.push_back(UIDrawItem{g, b.canvas, b.root});
  return out;
}

}  // namespace engine
