/*
 * Gives enums a runtime table of names and values. A macro defines an EngineEnumTable overload for
 * the enum, which builds its table on first use from the enumerator list, taken once as text and
 * once as values. The templates find that overload by argument-dependent lookup on a null E*, then
 * convert between enum values and the table's long long entries.
 */
#pragma once
// Registered enums: names and values for scenes, text and logs.
//   enum class ModeDataDataKeys { None = 0, Mode_StoryLine = 1, ... };
//   ENGINE_ENUM(ModeDataDataKeys, None, Mode_StoryLine, ...)          // at namespace scope
//   ENGINE_NESTED_ENUM(VehicleType, AirCraft, Truck, ...)               // inside the enclosing class
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class EnumTable {
 public:
  struct Entry {
    std::string name;
    long long value;
  };

  // Names and values are paired by position, so both must come from the same list: "None, Truck"
  // with {None, Truck} gives None to the first value and Truck to the second. A value beyond the
  // end of the names gets an empty name.
  template <class E>
  static EnumTable Make(std::string_view typeName, std::string_view names, std::initializer_list<E> values) {
    EnumTable t;
    t.typeName_ = typeName;
    std::vector<std::string> split = SplitNames(names);
    size_t i = 0;
    for (E v : values) {
      t.entries_.push_back(Entry{i < split.size() ? split[i] : std::string(), static_cast<long long>(v)});
      ++i;
    }
    return t;
  }

  const std::string& TypeName() const { return typeName_; }
  const std::vector<Entry>& Entries() const { return entries_; }
  const Entry* FindName(std::string_view name, bool ignoreCase = false) const;
  const Entry* FindValue(long long value) const;

 private:
  static std::vector<std::string> SplitNames(std::string_view names);
  std::string typeName_;
  std::vector<Entry> entries_;
};

// Satisfied only where lookup finds an EngineEnumTable overload for E*, so an enum without the
// macro is refused at compile time.
template <class E>
concept RegisteredEnum = std::is_enum_v<E> && requires(E* e) {
  { EngineEnumTable(e) } -> std::same_as<const EnumTable&>;
};

template <RegisteredEnum E>
const EnumTable& EnumInfo() {
  // The null pointer only selects the overload and is never dereferenced.
  return EngineEnumTable(static_cast<E*>(nullptr));
}

// The member's name, or its number as text when the value has no name.
template <RegisteredEnum E>
std::string EnumName(E value) {
  const auto* e = EnumInfo<E>().FindValue(static_cast<long long>(value));
  return e ? e->name : std::to_string(static_cast<long long>(value));
}

// Accepts listed names only. The number that EnumName writes for an unnamed value, such as "7",
// does not parse back and yields nullopt.
template <RegisteredEnum E>
std::optional<E> EnumParse(std::string_view name, bool ignoreCase = false) {
  const auto* e = EnumInfo<E>().FindName(name, ignoreCase);
  if (!e) return std::nullopt;
  return static_cast<E>(e->value);
}

// Values come in the order given to the macro, and enumerators that share a value each appear.
template <RegisteredEnum E>
std::vector<E> EnumValues() {
  std::vector<E> out;
  for (const auto& e : EnumInfo<E>().Entries()) out.push_back(static_cast<E>(e.value));
  return out;
}

}  // namespace engine

// List bare enumerators without initialisers, since the same tokens are also compiled as values.
// One left out still works as a value, but EnumName prints its number and EnumParse does not know
// it. The local static makes the first call build the table and later calls share it.
#define ENGINE_ENUM(E, ...)                                                 \
  inline const ::engine::EnumTable& EngineEnumTable(E*) {                   \
    static const ::engine::EnumTable table = [] {                           \
      using enum E;                                                         \
      return ::engine::EnumTable::Make<E>(#E, #__VA_ARGS__, {__VA_ARGS__}); \
    }();                                                                    \
    return table;                                                           \
  }

// The friend definition puts the function in the enclosing namespace, where lookup still finds it
// because the enum is a member of the class that declares it.
#define ENGINE_NESTED_ENUM(E, ...)                                          \
  friend const ::engine::EnumTable& EngineEnumTable(E*) {                   \
    static const ::engine::EnumTable table = [] {                           \
      using enum E;                                                         \
      return ::engine::EnumTable::Make<E>(#E, #__VA_ARGS__, {__VA_ARGS__}); \
    }();                                                                    \
    return table;                                                           \
  }
