#pragma once
// Tests on names, both sides in upper case: the direct parent's name holds one of `parentKeyWords` (results without a
// parent stay), the own name holds none of `selfExceptWords` and one of `selfExpectWords`.
#include "tools/editor/SelectorCondition.h"

class SelectorNameCondition : public SelectorCondition {
  ENGINE_TYPE(SelectorNameCondition, SelectorCondition)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::vector<std::string> parentKeyWords, selfExceptWords, selfExpectWords;
  void CullResult() override;
};
