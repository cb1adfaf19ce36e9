/*
 * Moves values between a record's fields, its game-data item and the preference store, with the
 * class's schema as the list of fields to visit. Loading applies the item first and the saved
 * values second; resetting removes saved values before it reads again.
 */
#include "core/data/DataRecord.h"

#include "core/data/DataField.h"

#include <stdexcept>

void DataRecord::LoadFromDict(const std::string& key, const engine::GameDataItem* item) {
  Key = key;
  if (item)
    for (const auto& field : Schema().Fields())
      if (const engine::GameDataValue* value = item->Find(field->Name())) field->FromItem(*this, *value);
  LoadFromSavedData(key);
}

void DataRecord::LoadFromSavedData(const std::string& key) {
  Key = key;
  engine::GameDataStore& store = DataStoreExtensions::Store();
  for (const auto& field : Schema().Fields()) field->FromSaved(*this, store);
}

void DataRecord::ResetAll() {
  DataStoreExtensions::BuildScope scope;
  engine::GameDataStore& store = DataStoreExtensions::Store();
  // A field the item lacks keeps its current value, as loading from the item does.
  for (const auto& field : Schema().Fields()) store.Remove(SavedKey(field->Name()));
  // Only works after the removal above: this call ends by applying saved values, so any key still
  // stored would win over the item.
  LoadFromDict(Key, store.Find(Key));
}

namespace {
const DataField& FieldNamed(const DataSchema& schema, const DataRecord& record, std::string_view name) {
  if (const DataField* field = schema.Find(name)) return *field;
  throw std::logic_error("The record \"" + record.Key + "\" has no field \"" + std::string(name) + "\"");
}
}  // namespace

void DataRecord::SaveField(std::string_view name) const {
  FieldNamed(Schema(), *this, name).Save(*this, DataStoreExtensions::Store());
}

void DataRecord::ResetField(std::string_view name) {
  // Looked up before anything is removed, so an unknown name throws with the store untouched.
  const DataField* field = &FieldNamed(Schema(), *this, name);
  DataStoreExtensions::BuildScope scope;
  engine::GameDataStore& store = DataStoreExtensions::Store();
  store.Remove(SavedKey(name));
  const engine::GameDataItem* item = store.Find(Key);
  field->Reset(*this, item ? item->Find(name) : nullptr, store);
}
