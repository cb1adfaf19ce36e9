#pragma once
// Drops images showing an excepted sprite; keeps those showing an expected one.
#include <memory>

#include "engine/ui/Image.h"
#include "tools/editor/SelectorCondition.h"

class SelectorImageCondition : public SelectorCondition {
  ENGINE_TYPE(SelectorImageCondition, SelectorCondition)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<std::shared_ptr<engine::UITexture>> exceptSprites, expectSprites;
  void Reset() override { ResetFor("Image"); }
  void CullResult() override;
};
