#pragma once
// How the game opens the game data and obtains records. A record is built at its first lookup and then kept: every
// later lookup of the same record type and item key, and every reference to it from other records, gets that same
// object for as long as its store is in use (the runtime's for the runtime's life; an installed one until another is
// installed). So a purchase made through one mode's list reads so in every other list holding that item, and a
// stale copy can never save an older value over it.

#include "core/data/DataRecord.h"
#include "engine/gamedata/GameDataStore.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

class DataStoreExtensions {
 public:
  // True until the game data has been opened (or the opening has failed: it is not retried). Set again for each new
  // runtime and each store handed over with UseStore.
  static inline bool initDataFlag = true;

  // The store records read and write: the one installed with UseStore, else the current runtime's own (its
  // preferences with its assets folder).
  static engine::GameDataStore& Store();
  // Tests and tools hand the records their own store; nullptr returns to the runtime's.
  static void UseStore(engine::GameDataStore* store);

  static void InitDataStore();
  static const engine::GameDataTable& GetDataDictionary();

  // The schema of a record type: its type name without namespace and without the trailing "Data".
  static constexpr std::string_view SchemaNameOf(std::string_view typeName) {
    if (auto colon = typeName.rfind("::"); colon != std::string_view::npos) typeName.remove_prefix(colon + 2);
    if (typeName.ends_with("Data")) typeName.remove_suffix(4);
    return typeName;
  }

  static std::vector<std::string> GetKeysList(std::string_view schemaName);
  template <class T>
  static std::vector<std::string> GetKeysList() {
    return GetKeysList(SchemaNameOf(T::TypeName));
  }
  template <class T>
  static std::vector<std::string> GetKeysList(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::string> keys;
    for (const auto& record : list) keys.push_back(record ? record->Key : std::string());
    return keys;
  }

  template <class T>
  static std::vector<std::shared_ptr<T>> GetDataList(const std::vector<std::string>& keys) {
    std::vector<std::shared_ptr<T>> list;
    for (const auto& key : keys)
      if (auto record = TryGetCustom<T>(key)) list.push_back(std::move(record));
    return list;
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> GetDataList(std::string_view schemaName) {
    return GetDataList<T>(GetKeysList(schemaName));
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> GetDataList() {
    return GetDataList<T>(GetKeysList<T>());
  }

  // The record for the key, built at the first lookup from the item's values when the game data has the item, then
  // the saved values. False (and none) when loading failed; a failed key is tried again at the next lookup.
  template <class T>
  static bool TryGetCustom(std::string_view key, std::shared_ptr<T>& out) {
    BuildScope scope;
    const std::type_index type(typeid(T));
    if (const std::shared_ptr<DataRecord>* built = Built(type, key)) {
      out = std::static_pointer_cast<T>(*built);
      return out != nullptr;
    }
    auto record = std::make_shared<T>();
    Remember(type, key, record);
    if (!Build(*record, std::string(key))) {
      record = nullptr;
      Remember(type, key, nullptr);
    }
    out = std::move(record);
    return out != nullptr;
  }
  template <class T>
  static std::shared_ptr<T> TryGetCustom(std::string_view key) {
    std::shared_ptr<T> record;
    TryGetCustom(key, record);
    return record;
  }
  // The record of the list with that key, or none.
  template <class T>
  static std::shared_ptr<T> TryGetCustom(const std::vector<std::shared_ptr<T>>& list, std::string_view key) {
    for (const auto& record : list)
      if (record && record->Key == key) return record;
    return nullptr;
  }
  template <class T>
  static bool TryGetCustom(const std::vector<std::shared_ptr<T>>& list, std::string_view key, std::shared_ptr<T>& out) {
    out = TryGetCustom(list, key);
    return out != nullptr;
  }

  // Index of the first record with the key, else -1. Dead or keyless entries are logged and skipped.
  template <class T>
  static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list, std::string_view key) {
    if (key.empty()) return KeyIsNull();
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i] || list[i]->Key.empty())
        EntryIsNull(i);
      else if (list[i]->Key == key)
        return static_cast<int>(i);
    }
    return -1;
  }
  template <class T>
  static int GetElementIndex(const std::vector<std::shared_ptr<T>>& list,
                             const std::type_identity_t<std::shared_ptr<T>>& record) {
    return GetElementIndex(list, record ? std::string_view(record->Key) : std::string_view());
  }

  static bool IsNullOrEmpty(const DataRecord* record) { return !record || record->Key.empty(); }
  template <class T>
  static bool IsNullOrEmpty(const std::shared_ptr<T>& record) {
    return IsNullOrEmpty(record.get());
  }

  // Whether the game data has the item; logs when it does not.
  static bool ExistKey(std::string_view key);

  // Marks a lookup in progress: a record that failed to load is remembered (as none) only until the outermost scope
  // closes, so items referencing a broken one along many paths report it once per lookup, not once per path.
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

 private:
  static const std::shared_ptr<DataRecord>* Built(std::type_index type, std::string_view key);
  static void Remember(std::type_index type, std::string_view key, std::shared_ptr<DataRecord> record);
  static bool Build(DataRecord& record, const std::string& key);
  static int KeyIsNull();
  static void EntryIsNull(std::size_t index);
};
