#pragma once
// A condition with no test of its own.
#include "tools/editor/SelectorCondition.h"

class SelectorEditorFlagCondition : public SelectorCondition {
  ENGINE_TYPE(SelectorEditorFlagCondition, SelectorCondition)
 public:
  static void Reflect(engine::TypeInfo&) {}
};
