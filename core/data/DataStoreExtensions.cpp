#include "core/data/DataStoreExtensions.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

#include <exception>
#include <map>
#include <utility>

namespace {
engine::GameDataStore* installedStore = nullptr;

// Every record built for a store, one per record type and item key, kept while the store is in use.
struct RecordCache {
  int depth = 0;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<DataRecord>, std::less<>> records;
};

// The runtime's game data: its assets folder's items over its preference store, gone with the runtime.
class RuntimeGameData : public engine::RuntimeSystem {
 public:
  explicit RuntimeGameData(engine::Runtime& runtime)
      : store([&runtime]() -> engine::PreferenceStore& { return runtime.Prefs(); }, runtime.AssetsDir()) {}
  engine::GameDataStore store;
  RecordCache records;
};

// The installed store's records, forgotten when another store is installed.
RecordCache& InstalledRecords() {
  static RecordCache records;
  return records;
}

RecordCache& Records() {
  if (installedStore) return InstalledRecords();
  return engine::Runtime::Current().System<RuntimeGameData>().records;
}
}  // namespace

DataStoreExtensions::BuildScope::BuildScope() { ++Records().depth; }

DataStoreExtensions::BuildScope::~BuildScope() {
  RecordCache& cache = Records();
  if (--cache.depth > 0) return;
  // A record that failed to load is not kept: the next lookup tries again (and reports again).
  std::erase_if(cache.records, [](const auto& entry) { return entry.second == nullptr; });
}

const std::shared_ptr<DataRecord>* DataStoreExtensions::Built(std::type_index type, std::string_view key) {
  auto& records = Records().records;
  const auto found = records.find(std::make_pair(type, std::string(key)));
  return found == records.end() ? nullptr : &found->second;
}

void DataStoreExtensions::Remember(std::type_index type, std::string_view key, std::shared_ptr<DataRecord> record) {
  Records().records[std::make_pair(type, std::string(key))] = std::move(record);
}

engine::GameDataStore& DataStoreExtensions::Store() {
  if (installedStore) return *installedStore;
  return engine::Runtime::Current().System<RuntimeGameData>().store;
}

void DataStoreExtensions::UseStore(engine::GameDataStore* store) {
  installedStore = store;
  InstalledRecords() = RecordCache{};
  initDataFlag = true;
}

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
