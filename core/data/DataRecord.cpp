#include "core/data/DataRecord.h"

#include "core/data/DataField.h"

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
  LoadFromDict(Key, store.Find(Key));
}

void DataRecord::SaveField(std::string_view name) const {
  if (const DataField* field = Schema().Find(name)) field->Save(*this, DataStoreExtensions::Store());
}

void DataRecord::ResetField(std::string_view name) {
  const DataField* field = Schema().Find(name);
  if (!field) return;
  DataStoreExtensions::BuildScope scope;
  engine::GameDataStore& store = DataStoreExtensions::Store();
  store.Remove(SavedKey(name));
  const engine::GameDataItem* item = store.Find(Key);
  field->Reset(*this, item ? item->Find(name) : nullptr, store);
}
