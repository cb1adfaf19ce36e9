#pragma once
// The base of the game-data records: a typed snapshot of one item of the game data. Every field's setter saves a
// changed value in the preference store under item key + "_" + field name; those saved values override the item's
// values whenever a record is built. Records are held through std::shared_ptr, and a store has one record object
// per record type and item key (see DataStoreExtensions): a change made through any holder is seen by all of them.

#include "engine/gamedata/GameDataItem.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

class DataSchema;

class DataRecord {
 public:
  DataRecord() = default;
  explicit DataRecord(std::string key) : Key(std::move(key)) {}
  virtual ~DataRecord() = default;

  // The item key the record was built for; empty for a record made without one.
  std::string Key;

  // Takes the item's values (when an item is given), then the saved ones.
  virtual void LoadFromDict(const std::string& key, const engine::GameDataItem* item);
  virtual void LoadFromSavedData(const std::string& key);
  // Forgets every saved value of the record and reads the item again.
  void ResetAll();

  // The preference key of one of the record's fields.
  std::string SavedKey(std::string_view field) const { return Key + "_" + std::string(field); }

 protected:
  virtual const DataSchema& Schema() const = 0;

  // Saves only a change; NaN never equals itself, so it always counts as one. References compare by identity.
  template <class T>
  void SetField(T& cached, T value, std::string_view field) {
    if (cached == value) return;
    cached = std::move(value);
    SaveField(field);
  }
  // A name the record has no field of is a fault of the record's code: std::logic_error, nothing saved.
  void SaveField(std::string_view field) const;
  void ResetField(std::string_view field);
};

// Marks the line of a field declaration; a record's field table is made from these (see DataSchemaOf).
template <int Line>
struct DataFieldLine {};

// Inside a record class, first: its type name (the schema is that name without the trailing "Data") and
// constructors. The record's .cpp has WORKSITE_DATA_SCHEMA(Class) (DataField.h), which makes the field table from
// the field declarations below, in their order; each field is declared once, on its own line.
#define WORKSITE_DATA_RECORD(Class)                               \
 public:                                                          \
  using WorksiteRecord = Class;                                   \
  static constexpr std::string_view TypeName = #Class;            \
  static constexpr int WorksiteFirstLine = __LINE__;              \
  Class() = default;                                              \
  explicit Class(std::string key) : DataRecord(std::move(key)) {} \
                                                                  \
 protected:                                                       \
  const DataSchema& Schema() const override;                      \
                                                                  \
 private:

// A scalar field: `nameKey`, the getter `name()`, the setter `name(value)` that saves a change, `Reset_name()`.
#define WORKSITE_DATA_FIELD(Type, name) WORKSITE_DATA_FIELD_SAVED_AS(Type, name, name)

// The same for a field whose saved name differs from its accessor's name.
#define WORKSITE_DATA_FIELD_SAVED_AS(Type, name, savedName)                      \
 public:                                                                         \
  static constexpr std::string_view savedName##Key = #savedName;                 \
  const Type& name() const { return name##_; }                                   \
  void name(Type value) { SetField(name##_, std::move(value), savedName##Key); } \
  void Reset_##savedName() { ResetField(savedName##Key); }                       \
  template <class Table>                                                         \
  static void WorksiteField(DataFieldLine<__LINE__>, Table& table) {             \
    table.Add(savedName##Key, &WorksiteRecord::name##_);                         \
  }                                                                              \
                                                                                 \
 private:                                                                        \
  Type name##_{};

// A list field: a plain public member that callers change directly and save with `Set_name()`.
#define WORKSITE_DATA_LIST(Type, name)                               \
 public:                                                             \
  static constexpr std::string_view name##Key = #name;               \
  Type name;                                                         \
  void Set_##name() { SaveField(name##Key); }                        \
  void Reset_##name() { ResetField(name##Key); }                     \
  template <class Table>                                             \
  static void WorksiteField(DataFieldLine<__LINE__>, Table& table) { \
    table.Add(name##Key, &WorksiteRecord::name);                     \
  }                                                                  \
                                                                     \
 private:
