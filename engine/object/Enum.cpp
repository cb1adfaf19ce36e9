/*
 * Splits the enumerator list that the macros turn into text, and searches the resulting table
 * linearly by name or value.
 */
#include "engine/object/Enum.h"

#include <cctype>

namespace engine {

namespace {
bool EqualNames(std::string_view a, std::string_view b, bool ignoreCase) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (ignoreCase) {
      // tolower is undefined for negative values, which a plain char may hold, hence the unsigned
      // char step.
      x = static_cast<char>(std::tolower(static_cast<unsigned char>(x)));
      y = static_cast<char>(std::tolower(static_cast<unsigned char>(y)));
    }
    if (x != y) return false;
  }
  return true;
}
}  // namespace

// An empty piece between commas is kept so that later names stay level with their values; only an
// empty last piece is dropped.
std::vector<std::string> EnumTable::SplitNames(std::string_view names) {
  std::vector<std::string> out;
  std::string current;
  for (char c : names) {
    if (c == ',') {
      out.push_back(current);
      current.clear();
    } else if (!std::isspace(static_cast<unsigned char>(c))) {
      current.push_back(c);
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

const EnumTable::Entry* EnumTable::FindName(std::string_view name, bool ignoreCase) const {
  // When several names share a value, FindValue likewise returns the first one listed.
  for (const auto& e : entries_)
    if (EqualNames(e.name, name, ignoreCase)) return &e;
  return nullptr;
}

const EnumTable::Entry* EnumTable::FindValue(long long value) const {
  for (const auto& e : entries_)
    if (e.value == value) return &e;
  return nullptr;
}

}  // namespace engine
