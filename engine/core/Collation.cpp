#include "engine/core/Collation.h"

#include <cstdlib>
#include <cwctype>
#include <locale>
#include <memory>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::unique_ptr<std::locale> locale;
  std::string name;
};

State& Current() {
  static State state;
  return state;
}

char32_t Fold(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  // Other scripts: the C library's wide-character lower case (locale-independent for the basic planes in glibc's
  // C.UTF-8), enough to keep "É" next to "é".
  return static_cast<char32_t>(std::towlower(static_cast<wint_t>(c)));
}

std::string EnvironmentLocale() {
  for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] != '\0') return value;
  }
  return {};
}

}  // namespace

bool Collation::SetLocale(const std::string& requested) {
  const std::string name = requested.empty() ? EnvironmentLocale() : requested;
  State& state = Current();
  std::lock_guard lock(state.mutex);
  state.locale.reset();
  state.name.clear();
  if (name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.")) return false;
  try {
    state.locale = std::make_unique<std::locale>(name.c_str());
    state.name = name;
    return true;
  } catch (const std::exception&) {
    Log::Warning("Collation: locale \"" + name + "\" is not installed; names sort in the built-in order");
    return false;
  }
}

std::string Collation::LocaleName() {
  State& state = Current();
  std::lock_guard lock(state.mutex);
  return state.name;
}

int Collation::CompareInvariant(std::string_view a, std::string_view b) {
  const std::u32string x = Utf8::ToUtf32(a), y = Utf8::ToUtf32(b);
  const std::size_t n = std::min(x.size(), y.size());
  // Primary: letters without case.
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t p = Fold(x[i]), q = Fold(y[i]);
    if (p != q) return p < q ? -1 : 1;
  }
  if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
  // Tertiary: the first difference in case, lower case first.
  for (std::size_t i = 0; i < n; ++i) {
    if (x[i] != y[i]) {
      const bool lowerX = Fold(x[i]) == x[i], lowerY = Fold(y[i]) == y[i];
      if (lowerX != lowerY) return lowerX ? -1 : 1;
      return x[i] < y[i] ? -1 : 1;
    }
  }
  return 0;
}

int Collation::Compare(std::string_view a, std::string_view b) {
  State& state = Current();
  std::unique_lock lock(state.mutex);
  if (!state.locale) {
    lock.unlock();
    return CompareInvariant(a, b);
  }
  const auto& collate = std::use_facet<std::collate<char>>(*state.locale);
  const int result = collate.compare(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
  lock.unlock();
  // The locale may call two texts equal that differ (ignorable characters); keep the sort stable and total.
  if (result != 0) return result < 0 ? -1 : 1;
  return a == b ? 0 : (a < b ? -1 : 1);
}

}  // namespace engine
