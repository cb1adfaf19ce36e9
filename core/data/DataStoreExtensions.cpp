#include "core/data/DataStoreExtensions.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

#include <exception>

namespace {
engine::GameDataStore* installedStore = nullptr;

// The runtime's game data: its assets folder's items over its preference store, gone with the runtime.
class RuntimeGameData : public engine::RuntimeSystem {
 public:
  explicit RuntimeGameData(engine::Runtime& runtime)
      : store([&runtime]() -> engine::PreferenceStore& { return runtime.Prefs(); }, runtime.AssetsDir()) {}
  engine::GameDataStore store;
};
}  // namespace

engine::GameDataStore& DataStoreExtensions::Store() {
  if (installedStore) return *installedStore;
  return engine::Runtime::Current().System<RuntimeGameData>().store;
}

void DataStoreExtensions::UseStore(engine::GameDataStore* store) {
  installedStore = store;
  initDataFlag = true;
}

void DataStoreExtensions::ResetStatics() { initDataFlag = true; }

void DataStoreExtensions::InitDataStore() {
  if (!initDataFlag) return;
  // Cleared first: a failed opening is not tried again.
  initDataFlag = false;
  if (!Store().Open("gde_data")) engine::Log::Error("Error initializing!");
}

const engine::GameDataTable& DataStoreExtensions::GetDataDictionary() {
  InitDataStore();
  return Store().Table();
}

std::vector<std::string> DataStoreExtensions::GetKeysList(std::string_view schemaName) {
  InitDataStore();
  return Store().KeysOf(schemaName);
}

bool DataStoreExtensions::ExistKey(std::string_view key) {
  InitDataStore();
  if (Store().Find(key)) return true;
  engine::Log::Error("Null Item Of Target Key:" + std::string(key));
  return false;
}

bool DataStoreExtensions::Build(DataRecord& record, const std::string& key) {
  InitDataStore();
  try {
    if (const engine::GameDataItem* item = Store().Find(key))
      record.LoadFromDict(key, item);
    else
      record.LoadFromSavedData(key);
  } catch (const std::exception& e) {
    engine::Log::Error(e.what());
    return false;
  }
  return true;
}

int DataStoreExtensions::KeyIsNull() {
  engine::Log::Error("Data Key is null");
  return -1;
}

void DataStoreExtensions::EntryIsNull(std::size_t index) {
  engine::Log::Error("Error : list[" + std::to_string(index) + "] is null!");
}
