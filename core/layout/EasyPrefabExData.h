#pragma once
// The base of every component whose settings travel in a level layout. Writing lists the parameters as
// name/type/value texts; reading sets the reflected fields of those names from the texts. The texts are a stored
// format: numbers are written and read in the invariant form whatever the machine's locale.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/layout/EasyPrefabsStringData.h"
#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Enum.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"

class EasyPrefabExData : public engine::Behaviour {
  ENGINE_TYPE(EasyPrefabExData, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t) { t.Field("dataList", &EasyPrefabExData::dataList); }

  // Subclasses call the base first, then register their parameters in a fixed order.
  virtual void GetExData() { dataList.clear(); }
  // Applies each parameter to the field of its name; no failure stops the rest.
  virtual void SetExData(const std::vector<EasyPrefabsStringData>& list);

  template <class T>
  void RegisterValue(const T& value, std::string_view name) {
    dataList.push_back({std::string(name), TypeTag<T>(), ValueText(value)});
  }
  template <class T>
  void RegisterListValue(const std::vector<T>& list, std::string_view name) {
    dataList.push_back({std::string(name), "List." + TypeTag<T>(), ListToString(list)});
  }

  template <class T>
  static std::string ListToString(const std::vector<T>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + ValueText<T>(list[i]);
    return text;
  }
  // Split at ",", each piece trimmed and converted in order; an empty text gives an empty list.
  template <class T>
  static std::vector<T> StringToList(std::string_view text, const std::function<T(std::string_view)>& parse) {
    std::vector<T> out;
    if (text.empty()) return out;
    size_t start = 0;
    while (true) {
      const size_t comma = text.find(',', start);
      out.push_back(
          parse(Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start))));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    return out;
  }

  // The member of that name, or none after logging "Parse Error:".
  template <engine::RegisteredEnum E>
  static std::optional<E> GetEnumValue(std::string_view text) {
    if (auto value = engine::EnumParse<E>(text)) return value;
    engine::Log::Error("Parse Error:\"" + std::string(text) + "\" is not a member of " +
                       engine::EnumInfo<E>().TypeName());
    return std::nullopt;
  }

  // The type tags of the stored format.
  template <class T>
  static std::string TypeTag() {
    if constexpr (std::is_same_v<T, bool>)
      return "System.Boolean";
    else if constexpr (std::is_same_v<T, int>)
      return "System.Int32";
    else if constexpr (std::is_same_v<T, float>)
      return "System.Single";
    else if constexpr (std::is_same_v<T, std::string>)
      return "System.String";
    else
      return engine::EnumInfo<T>().TypeName();
  }

  std::vector<EasyPrefabsStringData> dataList;

  // Without white space of any kind (new lines included) at either end.
  static std::string_view Trim(std::string_view s) {
    constexpr std::string_view space = " \t\n\r\v\f";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
  }

 private:
  template <class T>
  static std::string ValueText(const T& value) {
    if constexpr (std::is_enum_v<T>)
      return engine::EnumName(value);
    else
      return engine::FieldTraits<T>::ToText(value);
  }
};
