/*
 * Filters a selector's results by words in the parent's name and in their own, ignoring case.
 * Reset is not overridden, so binding leaves the kind the selector searches unchanged.
 */
#include "tools/editor/SelectorNameCondition.h"

#include <cctype>

#include "engine/object/GameObject.h"

void SelectorNameCondition::Reflect(engine::TypeInfo& t) {
  t.Field("parentKeyWords", &SelectorNameCondition::parentKeyWords)
      .Field("selfExceptWords", &SelectorNameCondition::selfExceptWords)
      .Field("selfExpectWords", &SelectorNameCondition::selfExpectWords);
}

namespace {
std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative char values.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
// The word "box" is found in "ToyBox01", as "BOX" lies within "TOYBOX01"; an empty word list gives
// false.
bool HoldsAny(const std::string& text, const std::vector<std::string>& words) {
  const std::string upper = Upper(text);
  return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return upper.find(Upper(w)) != std::string::npos; });
}
}  // namespace

void SelectorNameCondition::CullResult() {
  if (!BeginCull()) return;
  if (!parentKeyWords.empty())
    Keep([&](engine::Component* c) {
      engine::Transform* parent = c->transform()->parent();
      return !parent || HoldsAny(parent->gameObject()->name(), parentKeyWords);
    });
  // Each word gets its own pass; an empty one would match every name and clear the list, so it is
  // skipped.
  for (const std::string& word : selfExceptWords)
    if (!word.empty()) Keep([&](engine::Component* c) { return !HoldsAny(c->gameObject()->name(), {word}); });
  if (!selfExpectWords.empty()) Keep([&](engine::Component* c) { return HoldsAny(c->gameObject()->name(), selfExpectWords); });
}
