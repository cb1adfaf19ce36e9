/*
 * Walks a transform tree and collects splines by the name of their direct parent. The version
 * without arguments resets childrenSpline and starts at root; the other calls itself for each
 * child without a spline and appends to the list it is given.
 */
#include "tools/splines/SplineSelector.h"

#include "engine/object/GameObject.h"

void SplineSelector::Reflect(engine::TypeInfo& t) {
  t.Field("root", &SplineSelector::root)
      .Field("parentKeyStr", &SplineSelector::parentKeyStr)
      .Field("childrenSpline", &SplineSelector::childrenSpline)
      .Field("cloneSplineList", &SplineSelector::cloneSplineList)
      .Field("interpolationType", &SplineSelector::interpolationType);
  // The cast picks one of the two overloads.
  t.Method("SearchChildrenSpline", static_cast<void (SplineSelector::*)()>(&SplineSelector::SearchChildrenSpline));
}

void SplineSelector::SearchChildrenSpline() {
  // Without a root the earlier result is kept.
  if (!root) return;
  childrenSpline.clear();
  SearchChildrenSpline(root.Get(), childrenSpline);
}

void SplineSelector::SearchChildrenSpline(engine::Transform* current, std::vector<engine::Ref<engine::Spline>>& list) {
  if (!current) return;
  // Only children are tested, so a spline on the starting object itself is not collected.
  for (engine::Transform* child : current->Children()) {
    if (auto* spline = child->gameObject()->GetComponent<engine::Spline>()) {
      // No key selects nothing, rather than everything.
      if (!parentKeyStr.empty() && current->gameObject()->name().find(parentKeyStr) != std::string::npos)
        list.emplace_back(spline);
      continue;
    }
    SearchChildrenSpline(child, list);
  }
}
