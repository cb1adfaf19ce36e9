#pragma once
// Base of the layout groups: places the active children of its rectangle (those that do not ignore layout) and
// reports its own minimum, preferred and flexible sizes from theirs, so groups nest.
#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Behaviour, public LayoutSource {
  ENGINE_TYPE(LayoutGroup, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  RectTransform* rectTransform() const;
  std::vector<RectTransform*> rectChildren() const;

  // Lays out the children: widths first, then heights (which may depend on the widths).
  void Rebuild();
  // Lays out every group at or below `root`: all widths (parents first), then all heights, so a height that
  // depends on a width set by an inner group sees that width.
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  static void RebuildAll(std::vector<LayoutGroup*> groups);

  void OnEnable() override;
  void OnDisable() override;

  float LayoutMinSize(int axis) const override;
  float LayoutPreferredSize(int axis) const override;
  float LayoutFlexibleSize(int axis) const override;

 protected:
  struct Totals {
    float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
  };
  virtual Totals Calculate(int axis) const = 0;
  virtual void SetLayout(int axis) = 0;

  // Offset from the start edge (left or top) that aligns content of `requiredSpaceWithoutPadding`.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float AlignmentOnAxis(int axis) const;
  // Places a child `pos` from the left (axis 0) or top (axis 1) edge, optionally sizing it.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
};

}  // namespace engine
