#pragma once
// A component field holding a game-data record ("unLockItemPrice": "gameModeUnlock1"): written as the record's
// item key, read back through the records' store. An unknown key is an error of the file that names it; null or
// an empty key leaves the field empty. Include this header in the translation unit that reflects such a field.
#include <memory>
#include <string>
#include <type_traits>

#include "core/data/DataRecord.h"
#include "core/data/DataStoreExtensions.h"
#include "engine/gamedata/GameDataTable.h"
#include "engine/object/FieldCodec.h"

namespace engine {

template <class T>
requires(std::is_base_of_v<DataRecord, T> && !std::is_base_of_v<Asset, T>)
struct FieldTraits<std::shared_ptr<T>> {
  static std::string TypeName() { return "Record"; }
  static bool FromJson(std::shared_ptr<T>& v, const nlohmann::json& j, SerializeContext&, std::string& err) {
    codec::JsonScalar s = codec::ReadScalar(j);
    if (s.kind == codec::JsonScalar::Kind::Null || (s.kind == codec::JsonScalar::Kind::String && s.text.empty())) {
      v = nullptr;
      return true;
    }
    if (s.kind != codec::JsonScalar::Kind::String) {
      err = "expected the item key of a game-data record";
      return false;
    }
    auto record = DataStoreExtensions::GetDataDictionary().Contains(s.text)
                      ? DataStoreExtensions::TryGetCustom<T>(s.text)
                      : nullptr;
    if (!record) {
      err = "no game-data record \"" + s.text + "\"";
      return false;
    }
    v = std::move(record);
    return true;
  }
  static void ToJson(const std::shared_ptr<T>& v, nlohmann::json& out, SerializeContext&) {
    if (v && !v->Key.empty())
      codec::WriteString(out, v->Key);
    else
      codec::WriteNull(out);
  }
  static bool FromText(std::shared_ptr<T>& v, std::string_view text, std::string& err) {
    if (text.empty()) return v = nullptr, true;
    auto record =
        DataStoreExtensions::GetDataDictionary().Contains(text) ? DataStoreExtensions::TryGetCustom<T>(text) : nullptr;
    if (!record) return err = "no game-data record \"" + std::string(text) + "\"", false;
    v = std::move(record);
    return true;
  }
  static std::string ToText(const std::shared_ptr<T>& v) { return v ? v->Key : std::string(); }
};

}  // namespace engine
