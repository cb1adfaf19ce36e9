#pragma once
// Children in a row or a column with spacing; optionally sized by the group (between their minimum and preferred
// sizes, then sharing the surplus by flexibility) and forced to expand.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  ENGINE_TYPE(HorizontalOrVerticalLayoutGroup, LayoutGroup)
 public:
  static void Reflect(TypeInfo& t);

  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childScaleWidth = false;
  bool childScaleHeight = false;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  Totals Calculate(int axis) const override;
  void SetLayout(int axis) override;

 private:
  void ChildSizes(const RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;
  bool vertical_;
};

}  // namespace engine
