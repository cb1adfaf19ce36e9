// Preference writes: 10,000 keys set and flushed by the store, against the same inserts in one raw SQLite
// transaction on an identical database (same table, WAL, synchronous = FULL). Both run in every iteration, so the
// "ratio" counter (store / raw) compares them under the same machine load; the target is at most 1.5.

#include "engine/storage/PreferenceStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kKeys = 10000;

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "worksite-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::exit(1);
  }
  return pattern;
}

// The raw side: the table and statement the store uses, without the store around them.
class RawDatabase {
 public:
  explicit RawDatabase(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                 "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                 "WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
  }
  ~RawDatabase() {
    sqlite3_finalize(insert);
    sqlite3_close(db);
  }

  void Write(const std::vector<std::string>& keys, int base) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < kKeys; ++i) {
      sqlite3_bind_text(insert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
      sqlite3_bind_int(insert, 2, 0);
      sqlite3_bind_int(insert, 3, base + i);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }

 private:
  sqlite3* db = nullptr;
  sqlite3_stmt* insert = nullptr;
};

void BM_PreferenceFlushAgainstRawSqlite(benchmark::State& state) {
  const std::filesystem::path folder = MakeFolder();
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) {
    keys.push_back("UserData_field" + std::to_string(i));
  }
  RawDatabase raw(folder / "raw.db");
  engine::PreferenceStore store(folder / "preferences.db");

  using Clock = std::chrono::steady_clock;
  double rawSeconds = 0;
  double storeSeconds = 0;
  int base = 0;
  for (auto _ : state) {
    base += kKeys;
    const auto rawStart = Clock::now();
    raw.Write(keys, base);
    const auto storeStart = Clock::now();
    for (int i = 0; i < kKeys; ++i) {
      store.SetInt(keys[i], base + i);
    }
    if (!store.Flush()) {
      state.SkipWithError("the store could not flush");
      break;
    }
    const auto storeEnd = Clock::now();
    const double storeTime = std::chrono::duration<double>(storeEnd - storeStart).count();
    rawSeconds += std::chrono::duration<double>(storeStart - rawStart).count();
    storeSeconds += storeTime;
    state.SetIterationTime(storeTime);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["raw_ms"] = iterations > 0 ? rawSeconds / iterations * 1e3 : 0;
  state.counters["store_ms"] = iterations > 0 ? storeSeconds / iterations * 1e3 : 0;
  state.counters["ratio"] = rawSeconds > 0 ? storeSeconds / rawSeconds : 0;
  state.SetItemsProcessed(state.iterations() * kKeys);

  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_PreferenceFlushAgainstRawSqlite)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
