#pragma once
// Base of the selector's conditions: each narrows the results of the GameObjectSelector on its own object by one
// kind of test. Each step of a test runs over the whole list and removes what fails, so no result is skipped after a
// removal.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/util/QuarnetMethod.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "tools/editor/GameObjectSelector.h"

class SelectorCondition : public engine::Behaviour {
  ENGINE_TYPE(SelectorCondition, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  engine::Ref<GameObjectSelector> targetSelector;

  // Authoring set-up: binds to the selector on this object.
  virtual void Reset();
  void CullResultWithResearch();
  virtual void CullResult() {}

  // Removes nulls, then every entry that occurs again later (the last occurrence stays).
  template <class T>
  static void CullDuplicateItems(std::vector<T>& list) {
    QuarnetMethod::ClearNullItem(list);
    for (size_t i = 0; i < list.size();) {
      if (std::find(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(), list[i]) != list.end())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      else
        ++i;
    }
  }

 protected:
  // Binds and sets the kind the selector searches.
  void ResetFor(const char* typeName);
  // The results, nulls removed; false without a selector.
  bool BeginCull();
  // One step: keeps the results for which `keep` holds.
  void Keep(const std::function<bool(engine::Component*)>& keep);
  // An except list applied entry by entry, then an expect list when it is not empty.
  template <class T>
  void ExceptThenExpect(const std::vector<T>& except, const std::vector<T>& expect,
                        const std::function<bool(engine::Component*, const T&)>& matches) {
    for (const T& e : except) Keep([&](engine::Component* c) { return !matches(c, e); });
    if (!expect.empty())
      Keep([&](engine::Component* c) {
        return std::any_of(expect.begin(), expect.end(), [&](const T& e) { return matches(c, e); });
      });
  }
};
