#pragma once
// Overrides the sizes layout groups read from an object (values below 0 leave them alone), or takes the object
// out of its group's layout.
#include "engine/object/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

class LayoutElement : public Behaviour, public LayoutSource {
  ENGINE_TYPE(LayoutElement, Behaviour)
 public:
  static void Reflect(TypeInfo& t);

  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
  int layoutPriority = 1;

  float LayoutMinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
  float LayoutPreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
  float LayoutFlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int LayoutPriority() const override { return layoutPriority; }
  bool IgnoresLayout() const override { return ignoreLayout; }
};

}  // namespace engine
