/*
 * Arranges children in a single line and reports the space that line wants. ChildSizes reads one
 * child's minimum, preferred and flexible size; Calculate sums them along the line and takes the
 * largest across it; SetLayout reads them again and divides the real rectangle using Calculate's
 * totals. Measuring and placing must treat scale, spacing and padding alike, or the children would
 * not fit the size the group asked for.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Reflect(TypeInfo& t) {
  t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
  t.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
  t.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
  t.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
  t.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
  t.Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth);
  t.Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  // A child the group does not size counts its current size as both minimum and preferred, so only
  // the slot around it can grow.
  if (!control) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0.0f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (expand) flexible = std::max(flexible, 1.0f);
}

LayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calculate(int axis) const {
  float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  bool scale = axis == 0 ? childScaleWidth : childScaleHeight;
  Totals t{pad, pad, 0.0f};
  // True when this axis runs at right angles to the line: axis 0 of a column or axis 1 of a row.
  bool across = vertical_ != (axis == 1);
  auto children = rectChildren();
  for (RectTransform* c : children) {
    float mn, pr, fl;
    ChildSizes(c, axis, mn, pr, fl);
    if (scale) {
      float s = c->localScale()[axis];
      mn *= s;
      pr *= s;
      fl *= s;
    }
    if (across) {
      t.min = std::max(mn + pad, t.min);
      t.preferred = std::max(pr + pad, t.preferred);
      t.flexible = std::max(fl, t.flexible);
    } else {
      t.min += mn + spacing;
      t.preferred += pr + spacing;
      t.flexible += fl;
    }
  }
  // The loop adds a spacing after each child, and the last one separates nothing: three children
  // of 50 with spacing 10 add 180, less 10 is 170.
  if (!across && !children.empty()) {
    t.min -= spacing;
    t.preferred -= spacing;
  }
  t.preferred = std::max(t.min, t.preferred);
  return t;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  float size = rt->rect().size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool scale = axis == 0 ? childScaleWidth : childScaleHeight;
  bool across = vertical_ != (axis == 1);
  auto children = rectChildren();
  if (across) {
    float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* c : children) {
      float mn, pr, fl;
      ChildSizes(c, axis, mn, pr, fl);
      float s = scale ? c->localScale()[axis] : 1.0f;
      // A flexible child may fill the inner size, another stops at its preferred size: inner 200,
      // minimum 50 and preferred 80 give 200 or 80.
      float required = Mathf::Clamp(inner, mn, fl > 0.0f ? size : pr);
      float start = GetStartOffset(axis, required * s);
      if (control) {
        SetChildAlongAxis(c, axis, start, required);
      } else {
        // The child keeps its size and is aligned inside its slot: slot 100, child 60 and fraction
        // 0.5 give an offset of 20.
        float offsetInCell = (required - c->sizeDelta()[axis]) * AlignmentOnAxis(axis);
        SetChildAlongAxis(c, axis, start + offsetInCell);
      }
    }
    return;
  }
  Totals totals = Calculate(axis);
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0.0f;
  float surplus = size - totals.preferred;
  if (surplus > 0.0f) {
    // Without flexibility the whole line shifts by the alignment; GetStartOffset adds the padding
    // itself, so it comes off the total first. Otherwise the surplus is shared: size 400,
    // preferred 300 and flexible 2 give 50 per unit.
    if (totals.flexible == 0.0f)
      pos = GetStartOffset(
          axis, totals.preferred - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
    else
      flexMultiplier = surplus / totals.flexible;
  }
  float minMaxLerp = 0.0f;
  // Between the two totals each child gets the same fraction of its own range: minimum 100,
  // preferred 300 and size 200 give 0.5. Equal totals would divide by zero.
  if (totals.min != totals.preferred)
    minMaxLerp = Mathf::Clamp01((size - totals.min) / (totals.preferred - totals.min));
  for (RectTransform* c : children) {
    float mn, pr, fl;
    ChildSizes(c, axis, mn, pr, fl);
    float s = scale ? c->localScale()[axis] : 1.0f;
    float childSize = Mathf::Lerp(mn, pr, minMaxLerp) + fl * flexMultiplier;
    if (control) {
      SetChildAlongAxis(c, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - c->sizeDelta()[axis]) * AlignmentOnAxis(axis);
      SetChildAlongAxis(c, axis, pos + offsetInCell);
    }
    // The child was given its unscaled size, but the next one starts after the scaled size, as
    // Calculate counted it.
    pos += childSize * s + spacing;
  }
}

}  // namespace engine
