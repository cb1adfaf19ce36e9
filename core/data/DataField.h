#pragma once
// The field tables of the record classes, made from the field declarations of each record class (DataRecord.h), in
// their order; DataRecord loads, saves and resets the fields from that table. A record's .cpp holds only
//
//   WORKSITE_DATA_SCHEMA(ItemData)

#include "core/data/DataRecord.h"
#include "core/data/DataStoreExtensions.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// An item value of the wrong kind for its field; building the record fails.
struct DataLoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DataField {
 public:
  explicit DataField(std::string_view name) : name(name) {}
  virtual ~DataField() = default;
  std::string_view Name() const { return name; }

  // The item's value, not saved.
  virtual void FromItem(DataRecord& record, const engine::GameDataValue& value) const = 0;
  // The saved value, when there is one.
  virtual void FromSaved(DataRecord& record, engine::GameDataStore& store) const = 0;
  virtual void Save(const DataRecord& record, engine::GameDataStore& store) const = 0;
  // The type's default.
  virtual void Clear(DataRecord& record) const = 0;
  // After its saved value was removed: the item's value again. `value` is none when the item lacks the field, which
  // then keeps its current value.
  virtual void Reset(DataRecord& record, const engine::GameDataValue* value, engine::GameDataStore&) const {
    if (value) FromItem(record, *value);
  }

 protected:
  template <class T>
  const T& Expect(const DataRecord& record, const engine::GameDataValue& value, std::string_view kind) const {
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw DataLoadError("\"" + record.Key + "\" field \"" + std::string(name) + "\": expected " + std::string(kind) +
                        ", found " + std::string(engine::GameDataKindName(value)));
  }

 private:
  std::string_view name;
};

class DataSchema {
 public:
  template <class R, class T>
  void Add(std::string_view name, T R::*member);
  const std::vector<std::unique_ptr<DataField>>& Fields() const { return fields; }
  const DataField* Find(std::string_view name) const {
    for (const auto& field : fields)
      if (field->Name() == name) return field.get();
    return nullptr;
  }

 private:
  std::vector<std::unique_ptr<DataField>> fields;
};

// bool, int, float, string, colour and list-of-strings fields.
template <class R, class T>
class ValueField final : public DataField {
 public:
  ValueField(std::string_view name, T R::*member) : DataField(name), member(member) {}

  void FromItem(DataRecord& record, const engine::GameDataValue& value) const override {
    if constexpr (std::is_same_v<T, float>) {
      // A float written without a fraction reads as an int.
      if (const int* whole = std::get_if<int>(&value)) {
        Of(record) = static_cast<float>(*whole);
        return;
      }
    }
    Of(record) = Expect<T>(record, value, KindName());
  }
  void FromSaved(DataRecord& record, engine::GameDataStore& store) const override {
    const std::string key = record.SavedKey(Name());
    T& value = Of(record);
    if constexpr (std::is_same_v<T, bool>)
      value = store.GetBool(key, value);
    else if constexpr (std::is_same_v<T, int>)
      value = store.GetInt(key, value);
    else if constexpr (std::is_same_v<T, float>)
      value = store.GetFloat(key, value);
    else if constexpr (std::is_same_v<T, std::string>)
      value = store.GetString(key, value);
    else if constexpr (std::is_same_v<T, engine::Color>)
      value = store.GetColor(key, value);
    else
      value = store.GetStringList(key, value);
  }
  void Save(const DataRecord& record, engine::GameDataStore& store) const override {
    const std::string key = record.SavedKey(Name());
    const T& value = Of(record);
    if constexpr (std::is_same_v<T, bool>)
      store.SetBool(key, value);
    else if constexpr (std::is_same_v<T, int>)
      store.SetInt(key, value);
    else if constexpr (std::is_same_v<T, float>)
      store.SetFloat(key, value);
    else if constexpr (std::is_same_v<T, std::string>)
      store.SetString(key, value);
    else if constexpr (std::is_same_v<T, engine::Color>)
      store.SetColor(key, value);
    else
      store.SetStringList(key, value);
  }
  void Clear(DataRecord& record) const override { Of(record) = T{}; }

 private:
  T& Of(DataRecord& record) const { return static_cast<R&>(record).*member; }
  const T& Of(const DataRecord& record) const { return static_cast<const R&>(record).*member; }
  static std::string_view KindName() {
    if constexpr (std::is_same_v<T, std::vector<std::string>>)
      return "string list";
    else
      return engine::GameDataKindName(engine::GameDataValue(T{}));
  }

  T R::*member;
};

// A reference to another record, saved as that record's item key.
template <class R, class T>
class RecordField final : public DataField {
 public:
  RecordField(std::string_view name, std::shared_ptr<T> R::*member) : DataField(name), member(member) {}

  void FromItem(DataRecord& record, const engine::GameDataValue& value) const override {
    Of(record) = Build(record, value);
  }
  void FromSaved(DataRecord& record, engine::GameDataStore& store) const override {
    std::shared_ptr<T>& target = Of(record);
    const std::string current = target ? target->Key : std::string();
    const std::string saved = store.GetString(record.SavedKey(Name()), current);
    if (saved != current) target = saved.empty() ? nullptr : DataStoreExtensions::TryGetCustom<T>(saved);
  }
  void Save(const DataRecord& record, engine::GameDataStore& store) const override {
    const std::shared_ptr<T>& target = static_cast<const R&>(record).*member;
    store.SetString(record.SavedKey(Name()), target ? target->Key : std::string());
  }
  void Clear(DataRecord& record) const override { Of(record) = nullptr; }
  // The item's reference, built with its own saved values, is assigned as a setter would (saving its key) and then
  // reset entirely.
  void Reset(DataRecord& record, const engine::GameDataValue* value, engine::GameDataStore& store) const override {
    if (!value) return;
    std::shared_ptr<T> fresh = Build(record, *value);
    if (fresh != Of(record)) {
      Of(record) = fresh;
      Save(record, store);
    }
    if (fresh) fresh->ResetAll();
  }

 private:
  std::shared_ptr<T>& Of(DataRecord& record) const { return static_cast<R&>(record).*member; }
  std::shared_ptr<T> Build(const DataRecord& record, const engine::GameDataValue& value) const {
    return DataStoreExtensions::TryGetCustom<T>(Expect<engine::GameDataRef>(record, value, "reference").key);
  }

  std::shared_ptr<T> R::*member;
};

// A list of records, saved as the list of their item keys. Keys the game data no longer has are left out.
template <class R, class T>
class RecordListField final : public DataField {
 public:
  using List = std::vector<std::shared_ptr<T>>;
  RecordListField(std::string_view name, List R::*member) : DataField(name), member(member) {}

  void FromItem(DataRecord& record, const engine::GameDataValue& value) const override {
    Of(record) = Build(Expect<engine::GameDataRefList>(record, value, "reference list").keys);
  }
  void FromSaved(DataRecord& record, engine::GameDataStore& store) const override {
    const std::string key = record.SavedKey(Name());
    if (store.HasSaved(key)) Of(record) = Build(store.GetStringList(key, KeysOf(Of(record))));
  }
  void Save(const DataRecord& record, engine::GameDataStore& store) const override {
    store.SetStringList(record.SavedKey(Name()), KeysOf(static_cast<const R&>(record).*member));
  }
  void Clear(DataRecord& record) const override { Of(record).clear(); }

 private:
  List& Of(DataRecord& record) const { return static_cast<R&>(record).*member; }
  static std::vector<std::string> KeysOf(const List& list) {
    std::vector<std::string> keys;
    for (const auto& entry : list)
      if (entry) keys.push_back(entry->Key);
    return keys;
  }
  static List Build(const std::vector<std::string>& keys) {
    List list;
    for (const auto& key : keys)
      if (DataStoreExtensions::Store().Find(key))
        if (auto entry = DataStoreExtensions::TryGetCustom<T>(key)) list.push_back(std::move(entry));
    return list;
  }

  List R::*member;
};

template <class T>
struct IsRecordPointer : std::false_type {};
template <class T>
struct IsRecordPointer<std::shared_ptr<T>> : std::is_base_of<DataRecord, T> {};

template <class T>
struct IsRecordList : std::false_type {};
template <class T>
struct IsRecordList<std::vector<std::shared_ptr<T>>> : std::is_base_of<DataRecord, T> {};

// One entry of a field table; the kind follows from the member's type.
template <class R, class T>
std::unique_ptr<DataField> Field(std::string_view name, T R::*member) {
  if constexpr (IsRecordPointer<T>::value)
    return std::make_unique<RecordField<R, typename T::element_type>>(name, member);
  else if constexpr (IsRecordList<T>::value)
    return std::make_unique<RecordListField<R, typename T::value_type::element_type>>(name, member);
  else
    return std::make_unique<ValueField<R, T>>(name, member);
}

template <class R, class T>
void DataSchema::Add(std::string_view name, T R::*member) {
  fields.push_back(Field(name, member));
}

// How far below its WORKSITE_DATA_RECORD line a record's fields are looked for.
inline constexpr int kRecordFieldLines = 256;

template <class R, int Line>
void AddFieldDeclaredAt(DataSchema& schema) {
  if constexpr (requires(DataSchema & s) { R::WorksiteField(DataFieldLine<Line>{}, s); })
    R::WorksiteField(DataFieldLine<Line>{}, schema);
}

template <class R>
const DataSchema& DataSchemaOf() {
  static const DataSchema schema = [] {
    DataSchema s;
    [&s]<int... I>(std::integer_sequence<int, I...>) { (AddFieldDeclaredAt<R, R::WorksiteFirstLine + 1 + I>(s), ...); }
    (std::make_integer_sequence<int, kRecordFieldLines>{});
    return s;
  }();
  return schema;
}

#define WORKSITE_DATA_SCHEMA(Class) \
  const DataSchema& Class::Schema() const { return DataSchemaOf<Class>(); }
