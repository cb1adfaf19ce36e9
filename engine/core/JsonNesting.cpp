/*
 * Measures bracket nesting in one pass over the text, without recursion or parsing, so the check
 * itself uses constant stack.
 */
#include "engine/core/JsonNesting.h"

namespace engine {

int JsonNestingDepth(std::string_view text, int stopAt) {
  int depth = 0, deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character, whatever it is
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '{':
      case '[':
        if (++depth > deepest) {
          deepest = depth;
          // Returns stopAt + 1 at the most: with stopAt 2, "[[[[" gives 3.
          if (deepest > stopAt) return deepest;
        }
        break;
      case '}':
      case ']':
        // Stray closing brackets cannot push the depth below zero, so "]][" still counts as 1.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}

std::string JsonNestingError() { return "nested deeper than " + std::to_string(kMaxJsonNesting) + " levels"; }

}  // namespace engine
