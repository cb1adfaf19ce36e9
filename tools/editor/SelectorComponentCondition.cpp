/*
 * Filters a selector's results by whether their object carries a component of a given type name.
 * With the default flag, objects that have the component are removed.
 */
#include "tools/editor/SelectorComponentCondition.h"

#include "engine/object/GameObject.h"

void SelectorComponentCondition::Reflect(engine::TypeInfo& t) {
  t.Field("targetComponentName", &SelectorComponentCondition::targetComponentName)
      .Field("expectComponent", &SelectorComponentCondition::expectComponent);
}

// A null target counts as having no component, so it passes when requireFlag is false and fails
// when it is true.
bool SelectorComponentCondition::CheckComponentWithRequire(engine::Component* target, const std::string& componentName,
                                                           bool requireFlag) {
  const bool has = target && target->gameObject()->GetComponent(componentName) != nullptr;
  return requireFlag ? has : !has;
}

void SelectorComponentCondition::CullResult() {
  if (!BeginCull()) return;
  Keep([&](engine::Component* c) { return CheckComponentWithRequire(c, targetComponentName, expectComponent); });
}
