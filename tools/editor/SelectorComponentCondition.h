#pragma once
// Keeps the results whose object has (or, without `expectComponent`, has not) a component of the named type.
#include "tools/editor/SelectorCondition.h"

class SelectorComponentCondition : public SelectorCondition {
  ENGINE_TYPE(SelectorComponentCondition, SelectorCondition)
 public:
  static void Reflect(engine::TypeInfo& t);
  std::string targetComponentName = "Collider";
  bool expectComponent = false;
  void Reset() override { ResetFor("Transform"); }
  void CullResult() override;
  static bool CheckComponentWithRequire(engine::Component* target, const std::string& componentName, bool requireFlag);
};
