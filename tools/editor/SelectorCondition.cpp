/*
 * Supplies the shared machinery of the selector conditions: binding to a selector, clearing its
 * nulls and filtering its result list in place. A derived CullResult calls BeginCull first and
 * goes on to Keep only if that returned true, since Keep uses the selector unchecked.
 */
#include "tools/editor/SelectorCondition.h"

#include "engine/object/GameObject.h"

void SelectorCondition::Reflect(engine::TypeInfo& t) {
  t.Field("targetSelector", &SelectorCondition::targetSelector);
  t.Method("Reset", &SelectorCondition::Reset)
      .Method("AuthoringSetUp", &SelectorCondition::Reset)
      .Method("CullResultWithResearch", &SelectorCondition::CullResultWithResearch)
      .Method("CullResult", &SelectorCondition::CullResult);
}

void SelectorCondition::Reset() { targetSelector = GetComponent<GameObjectSelector>(); }

void SelectorCondition::ResetFor(const char* typeName) {
  // The qualified call avoids virtual dispatch; a plain Reset() would re-enter an override that
  // calls ResetFor and recurse without end.
  SelectorCondition::Reset();
  if (targetSelector) targetSelector->targetTypeName = typeName;
}

void SelectorCondition::CullResultWithResearch() {
  if (targetSelector) targetSelector->SearchType();
  CullResult();
}

bool SelectorCondition::BeginCull() {
  if (!targetSelector) return false;
  QuarnetMethod::ClearNullItem(targetSelector->results);
  return true;
}

void SelectorCondition::Keep(const std::function<bool(engine::Component*)>& keep) {
  auto& results = targetSelector->results;
  // The index stands still after a removal because the next entry moves into its place: dropping B
  // from A, B, C puts C at index 1, tested next.
  for (size_t i = 0; i < results.size();) {
    if (keep(results[i].Get()))
      ++i;
    else
      results.erase(results.begin() + static_cast<std::ptrdiff_t>(i));
  }
}
