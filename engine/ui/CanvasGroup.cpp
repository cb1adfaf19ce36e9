/*
 * Walks from an object towards the root and folds the enabled groups it meets into one effect:
 * alphas multiply, flags are and-ed. A null object, or a path without groups, gives the defaults.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {

void CanvasGroup::Reflect(TypeInfo& t) {
  t.Field("alpha", &CanvasGroup::alpha);
  t.Field("interactable", &CanvasGroup::interactable);
  t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::Combined(const GameObject* object) {
  Effect e;
  for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    bool stop = false;
    // Every selectable asks this each frame: the exact type answers without a dynamic_cast per component.
    for (const auto& c : t->gameObject()->Components()) {
      if (!c->ExactType().IsA(CanvasGroup::StaticType())) continue;
      const auto* g = static_cast<const CanvasGroup*>(c.get());
      if (!g->enabled()) continue;
      // Clamped per group, so an alpha of 2 cannot make up for a parent's 0.5.
      e.alpha *= Mathf::Clamp01(g->alpha);
      e.interactable = e.interactable && g->interactable;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
      stop = stop || g->ignoreParentGroups;
    }
    // Tested after the whole component list, so other groups on the same object still count.
    if (stop) break;
  }
  return e;
}

}  // namespace engine
