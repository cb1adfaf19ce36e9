#include "engine/ui/CanvasUpdate.h"

#include <algorithm>

#include "engine/object/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

int Depth(const Transform* t) {
  int d = 0;
  for (; t; t = t->parent()) ++d;
  return d;
}

}  // namespace

void CanvasUpdate::UpdateAll() {
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    if (CanvasScaler* s = c->GetComponent<CanvasScaler>(); s && s->isActiveAndEnabled()) s->Apply();
    c->UpdatePlacement();
    if (RectTransform* rt = c->rectTransform()) rt->SyncSubtree();
  }
  std::vector<LayoutGroup*> groups;
  for (LayoutGroup* g : FindObjectsOfType<LayoutGroup>())
    if (g->isActiveAndEnabled()) groups.push_back(g);
  std::stable_sort(groups.begin(), groups.end(),
                   [](LayoutGroup* a, LayoutGroup* b) { return Depth(a->transform()) < Depth(b->transform()); });
  for (LayoutGroup* g : groups) g->Rebuild();
}

}  // namespace engine
