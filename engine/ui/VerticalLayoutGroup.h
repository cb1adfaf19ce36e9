/*
 * Selects the vertical direction by passing true to the shared base class, adding no fields of its
 * own.
 */
#pragma once
// Children stacked top to bottom.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
  ENGINE_TYPE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
 public:
  static void Reflect(TypeInfo&) {}
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
