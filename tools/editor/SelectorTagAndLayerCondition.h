#pragma once
// Tests on tags (substring, exact case) and layers (masks; 0 means no test).
#include "tools/editor/SelectorCondition.h"

class SelectorTagAndLayerCondition : public SelectorCondition {
  ENGINE_TYPE(SelectorTagAndLayerCondition, SelectorCondition)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<std::string> exceptTags, expectTags;
  int exceptLayers = 0, expectLayers = 0;
  void CullResult() override;
};
