#pragma once
// Tests on text labels: their fonts and font styles. The expected-style step keeps results that are no label.
#include <memory>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tools/editor/SelectorCondition.h"

class SelectorTextCondition : public SelectorCondition {
  ENGINE_TYPE(SelectorTextCondition, SelectorCondition)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<std::shared_ptr<engine::Font>> exceptFonts, expectFonts;
  std::vector<engine::Text::FontStyle> exceptFontsStyle, expectFontsStyle;
  void Reset() override { ResetFor("Text"); }
  void CullResult() override;
};
