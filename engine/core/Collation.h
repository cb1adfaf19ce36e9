#pragma once
// Culture-aware string comparison for sorting names shown to the player. The collation is the user's locale
// (LC_ALL, LC_COLLATE or LANG), chosen once at start-up; every other text operation stays locale-invariant.
// Where that locale is not installed (or is C/POSIX), a built-in order stands in: letters compared without case
// first, then lower case before upper case, then code point order, so "apple" < "Banana" < "banana2".
#include <string>
#include <string_view>

namespace engine {

class Collation {
 public:
  // Uses the named locale ("de_DE.UTF-8"); an empty name reads the environment. Returns false, keeping the
  // built-in order, when the locale cannot be made. Call once at start, before any sort runs.
  static bool SetLocale(const std::string& name = {});
  // The locale in use, or empty for the built-in order.
  static std::string LocaleName();
  // < 0, 0 or > 0.
  static int Compare(std::string_view a, std::string_view b);
  static bool Less(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
  // The built-in order on its own (also what Compare uses without a locale).
  static int CompareInvariant(std::string_view a, std::string_view b);
};

}  // namespace engine
