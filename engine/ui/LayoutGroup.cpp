/*
 * Runs the layout passes and turns offsets into child rectangles. Control goes down the hierarchy:
 * RebuildAll calls each group's SetLayout, which places children through GetStartOffset and
 * SetChildAlongAxis. Sizes come up it: a parent group asks a nested one, and each request runs
 * Calculate again with nothing cached. Enabled groups are registered with the current
 * CanvasUpdate, if there is one.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Reflect(TypeInfo& t) {
  t.Field("padding", &LayoutGroup::padding);
  t.Field("childAlignment", &LayoutGroup::childAlignment);
}

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  Transform* t = transform();
  if (!t) return out;
  // Child order is kept, and it decides the order of placement.
  for (Transform* c : t->Children()) {
    auto* r = dynamic_cast<RectTransform*>(c);
    if (r && r->gameObject()->activeInHierarchy() && !LayoutUtility::IgnoresLayout(r)) out.push_back(r);
  }
  return out;
}

void LayoutGroup::OnEnable() {
  if (CanvasUpdate* u = CanvasUpdate::current()) u->Register(this);
}

void LayoutGroup::OnDisable() {
  if (CanvasUpdate* u = CanvasUpdate::current()) u->Unregister(this);
}

void LayoutGroup::Rebuild() {
  if (!rectTransform()) return;
  SetLayout(0);
  SetLayout(1);
}

namespace {

int Depth(const Transform* t) {
  int d = 0;
  // Counts the transform itself, so a root has depth 1 and null 0.
  for (; t; t = t->parent()) ++d;
  return d;
}

}  // namespace

void LayoutGroup::RebuildAll(std::vector<LayoutGroup*> groups) {
  // Unusable groups go first, since sorting and both passes dereference each entry. The list is a
  // copy, so the caller's stays as it was.
  std::erase_if(groups, [](LayoutGroup* g) { return !g || !g->isActiveAndEnabled() || !g->rectTransform(); });
  // A parent is less deep than its descendants, so it sets their size before they divide it.
  // Groups of equal depth keep their given order.
  std::stable_sort(groups.begin(), groups.end(),
                   [](LayoutGroup* a, LayoutGroup* b) { return Depth(a->transform()) < Depth(b->transform()); });
  for (LayoutGroup* g : groups) g->SetLayout(0);
  for (LayoutGroup* g : groups) g->SetLayout(1);
}

void LayoutGroup::ForceRebuildLayoutImmediate(RectTransform* root) {
  if (!root || !root->gameObject()) return;
  RebuildAll(root->gameObject()->GetComponentsInChildren<LayoutGroup>());
}

float LayoutGroup::LayoutMinSize(int axis) const { return Calculate(axis).min; }
float LayoutGroup::LayoutPreferredSize(int axis) const { return Calculate(axis).preferred; }
float LayoutGroup::LayoutFlexibleSize(int axis) const { return Calculate(axis).flexible; }

float LayoutGroup::AlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float required) const {
  RectTransform* rt = rectTransform();
  float requiredSpace = required + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  float available = rt ? rt->rect().size()[axis] : 0.0f;
  // Negative when the content is too large, which then overflows by the alignment: available 100,
  // required 140 and fraction 0.5 give -20 from the padding edge.
  float surplus = available - requiredSpace;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  if (!child) return;
  SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  if (!child) return;
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace engine
