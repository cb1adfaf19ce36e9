#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Type codes of the `type` column.
constexpr int kIntType = 0;
constexpr int kFloatType = 1;
constexpr int kStringType = 2;

// `value` has no declared type on purpose: any declared type gives the column an affinity, and NUMERIC or REAL
// affinity would turn the string "007" into the integer 7.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences "
    "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO preferences (key, type, value) VALUES (?1, ?2, ?3)";
constexpr const char* kDelete = "DELETE FROM preferences WHERE key = ?1";

// The table exactly as this store creates it (SQLite keeps the text without "IF NOT EXISTS"). A table of another
// shape, a trigger, an index or a view would make the store misbehave in ways no read shows: every flush refused
// by a CHECK constraint, a saved key deleted again by a trigger.
constexpr const char* kTableAsStored =
    "CREATE TABLE preferences "
    "(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

// Whether a failure is the file's own (it cannot serve as our store, so it is moved aside) rather than the
// machine's: a permission or I/O problem, a full disk, a lock held by another process.
bool IsUnreadableCode(const std::filesystem::path& file, int code) {
  switch (code & 0xff) {
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT: return false;
    case SQLITE_READONLY:
      // Plain "readonly" on a file we may write is its header forbidding writes: damage. A file we may not write,
      // or one of the specific read-only states (a log that cannot be recovered, a read-only folder), is the
      // machine's.
      return code == SQLITE_READONLY && ::access(file.c_str(), W_OK) == 0 &&
             ::access(file.parent_path().empty() ? "." : file.parent_path().c_str(), W_OK) == 0;
    default: return true;
  }
}

// Finalizes a statement when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int Code() const { return code; }
  // SQLITE_ROW, SQLITE_DONE or an error code (kept in Code()).
  int Step() {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
      return code;
    }
    code = sqlite3_step(statement);
    return code;
  }
  sqlite3_stmt* Get() const { return statement; }

 private:
  sqlite3_stmt* statement = nullptr;
  int code = SQLITE_OK;
};

std::string Text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

bool Execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32] = {};
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path path) : file(std::move(path)) { Open(); }

PreferenceStore::~PreferenceStore() {
  Flush();
  Close();
}

void PreferenceStore::Open() {
  if (file.has_parent_path()) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
      Log::Error("Preferences: cannot create the folder " + file.parent_path().string() + " (" + error.message() +
                 "); preferences of this run will not be saved");
      return;
    }
  }
  std::optional<OpenProblem> problem = TryOpen();
  if (problem && problem->unreadable && MoveAside(problem->reason)) {
    problem = TryOpen();
  }
  if (problem) {
    Close();
    entries.clear();
    Log::Error("Preferences: cannot open " + file.string() + " (" + problem->reason +
               "); preferences of this run will not be saved");
  }
}

std::optional<PreferenceStore::OpenProblem> PreferenceStore::TryOpen() {
  Close();
  entries.clear();
  const int openCode = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (openCode != SQLITE_OK) {
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(openCode);
    return OpenProblem{false, std::move(reason)};
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  // Until the store has proved readable, closing must not checkpoint: that would write the log into the file
  // (or delete the log) that is about to be moved aside as found.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const auto failure = [this](int code) { return OpenProblem{IsUnreadableCode(file, code), sqlite3_errmsg(db)}; };

  // quick_check reads every page, so a torn or truncated file is caught here rather than at some later read.
  {
    Statement check(db, "PRAGMA quick_check");
    std::string firstRow;
    int rows = 0;
    while (check.Step() == SQLITE_ROW) {
      if (rows++ == 0) {
        firstRow = Text(check.Get(), 0);
      }
    }
    if (check.Code() != SQLITE_DONE) {
      return failure(check.Code());
    }
    if (rows != 1 || firstRow != "ok") {
      return OpenProblem{true, "integrity check failed: " + firstRow};
    }
  }
  {
    // Either an empty database (a new store) or exactly our one table and nothing else.
    Statement schema(db, "SELECT type, name, sql FROM sqlite_schema");
    int objects = 0;
    bool ours = true;
    while (schema.Step() == SQLITE_ROW) {
      ++objects;
      ours = ours && Text(schema.Get(), 0) == "table" && Text(schema.Get(), 1) == "preferences" &&
             Text(schema.Get(), 2) == kTableAsStored;
    }
    if (schema.Code() != SQLITE_DONE) {
      return failure(schema.Code());
    }
    if (objects > 0 && (objects != 1 || !ours)) {
      return OpenProblem{true, "a database that is not a preference store of this game"};
    }
    if (std::optional<OpenProblem> problem = objects == 1 ? LoadValues() : std::nullopt) {
      return problem;
    }
  }
  // Only a readable store is changed: an unreadable one is moved aside byte for byte as it was found.
  {
    Statement mode(db, "PRAGMA journal_mode = WAL");
    if (mode.Step() != SQLITE_ROW) {
      return failure(mode.Code());
    }
    if (Text(mode.Get(), 0) != "wal") {
      // An existing file that keeps another journal mode is not one this store wrote.
      return OpenProblem{true, "the database refused write-ahead logging"};
    }
  }
  // FULL syncs the log at every commit: a flush that returned survives a power cut too, not only a killed process.
  if (!Execute(db, "PRAGMA synchronous = FULL")) {
    return failure(sqlite3_extended_errcode(db));
  }

  if (!Execute(db, kCreateTable)) {
    return failure(sqlite3_extended_errcode(db));
  }
  if (sqlite3_prepare_v2(db, kUpsert, -1, &upsertStatement, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db, kDelete, -1, &deleteStatement, nullptr) != SQLITE_OK) {
    return failure(sqlite3_extended_errcode(db));
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return std::nullopt;
}

std::optional<PreferenceStore::OpenProblem> PreferenceStore::LoadValues() {
  const auto failure = [this](int code) { return OpenProblem{IsUnreadableCode(file, code), sqlite3_errmsg(db)}; };
  Statement rows(db, "SELECT key, type, value FROM preferences");
  if (rows.Code() != SQLITE_OK) {
    return failure(rows.Code());
  }
  while (rows.Step() == SQLITE_ROW) {
    sqlite3_stmt* row = rows.Get();
    std::string key = Text(row, 0);
    switch (sqlite3_column_int(row, 1)) {
      case kIntType: entries.insert_or_assign(std::move(key), Entry{Value{sqlite3_column_int(row, 2)}, true}); break;
      case kFloatType:
        entries.insert_or_assign(std::move(key), Entry{Value{static_cast<float>(sqlite3_column_double(row, 2))}, true});
        break;
      case kStringType: entries.insert_or_assign(std::move(key), Entry{Value{Text(row, 2)}, true}); break;
      default: return OpenProblem{true, "key '" + key + "' has an unknown value type"};
    }
  }
  if (rows.Code() != SQLITE_DONE) {
    return failure(rows.Code());
  }
  return std::nullopt;
}

bool PreferenceStore::MoveAside(const std::string& reason) {
  Close();
  // The suffix keeps the name, so "preferences.db.20261227T120000Z" and its "-wal" still open together.
  const std::string stamp = "." + UtcStamp();
  std::filesystem::path target = WithSuffix(file, stamp);
  std::error_code error;
  const auto taken = [&error](const std::filesystem::path& path) {
    return std::filesystem::exists(path, error) || std::filesystem::exists(WithSuffix(path, "-wal"), error);
  };
  for (int n = 1; taken(target); ++n) {
    target = WithSuffix(file, stamp + "." + std::to_string(n));
  }

  std::filesystem::rename(file, target, error);
  // A log left behind would be replayed into the new store, so its -wal must move too or nothing starts anew.
  for (const char* companion : {"-wal", "-shm"}) {
    const std::filesystem::path from = WithSuffix(file, companion);
    std::error_code missing;
    if (!error && std::filesystem::exists(from, missing)) {
      std::filesystem::rename(from, WithSuffix(target, companion), error);
    }
  }
  if (error) {
    Log::Error("Preferences: " + file.string() + " is unreadable (" + reason + ") and could not be moved to " +
               target.string() + " (" + error.message() + "); preferences of this run will not be saved");
    return false;
  }
  Log::Error("Preferences: " + file.string() + " is unreadable (" + reason + "); moved it to " + target.string() +
             " and started a new store");
  return true;
}

void PreferenceStore::Close() {
  sqlite3_finalize(upsertStatement);
  sqlite3_finalize(deleteStatement);
  upsertStatement = nullptr;
  deleteStatement = nullptr;
  if (db) {
    sqlite3_close_v2(db);
    db = nullptr;
  }
}

const PreferenceStore::Value* PreferenceStore::Find(std::string_view key) const {
  const auto found = entries.find(key);
  return found == entries.end() || !found->second.present ? nullptr : &found->second.value;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  const Value* value = Find(key);
  const int* stored = value ? std::get_if<int>(value) : nullptr;
  return stored ? *stored : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
  const Value* value = Find(key);
  const float* stored = value ? std::get_if<float>(value) : nullptr;
  return stored ? *stored : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const Value* value = Find(key);
  const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
  return stored ? *stored : std::string(defaultValue);
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, Value{value}); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, Value{value}); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, Value{std::string(value)}); }

void PreferenceStore::Set(std::string_view key, Value value) {
  auto found = entries.find(key);
  if (found == entries.end()) {
    found = entries.emplace(std::string(key), Entry{}).first;
  }
  found->second.value = std::move(value);
  found->second.present = true;
  MarkDirty(*found);
}

void PreferenceStore::MarkDirty(EntryMap::value_type& entry) {
  if (!entry.second.dirty) {
    entry.second.dirty = true;
    dirty.push_back(&entry);
  }
}

bool PreferenceStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) {
  const auto found = entries.find(key);
  if (found == entries.end() || !found->second.present) {
    return;
  }
  found->second.present = false;
  found->second.value = Value{};
  MarkDirty(*found);
}

void PreferenceStore::DeleteAll() {
  entries.clear();
  dirty.clear();
  clearAll = true;
}

void PreferenceStore::Notify(FlushPoint point) const {
  if (flushObserver) {
    flushObserver(point);
  }
}

bool PreferenceStore::Flush() {
  if (!HasUnsavedChanges() || !db) {
    return !HasUnsavedChanges();
  }
  Notify(FlushPoint::BeforeBegin);
  // IMMEDIATE takes the write lock now, so the transaction cannot fail half-way for want of it.
  const bool begun = Execute(db, "BEGIN IMMEDIATE");
  bool written = begun;
  if (begun) {
    Notify(FlushPoint::AfterBegin);
    written = WriteDirty();
    if (written) {
      Notify(FlushPoint::BeforeCommit);
      written = Execute(db, "COMMIT");
    }
  }
  if (!written) {
    const std::string reason = sqlite3_errmsg(db);
    if (begun) {
      Execute(db, "ROLLBACK");
    }
    Log::Error("Preferences: cannot save to " + file.string() + " (" + reason +
               "); the changes are kept for the next save");
    return false;
  }
  for (EntryMap::value_type* entry : dirty) {
    entry->second.dirty = false;
    if (!entry->second.present) {
      entries.erase(entries.find(entry->first));
    }
  }
  dirty.clear();
  clearAll = false;
  Notify(FlushPoint::AfterCommit);
  return true;
}

bool PreferenceStore::WriteDirty() {
  if (clearAll && !Execute(db, "DELETE FROM preferences")) {
    return false;
  }
  const std::size_t half = dirty.size() / 2;
  std::size_t done = 0;
  for (const EntryMap::value_type* entry : dirty) {
    if (done++ == half) {
      Notify(FlushPoint::MidWrites);
    }
    const std::string& key = entry->first;
    const bool present = entry->second.present;
    sqlite3_stmt* statement = present ? upsertStatement : deleteStatement;
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (present) {
      const Value& value = entry->second.value;
      if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 2, kIntType);
        sqlite3_bind_int(statement, 3, *number);
      } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_int(statement, 2, kFloatType);
        sqlite3_bind_double(statement, 3, *real);
      } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_int(statement, 2, kStringType);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) {
      return false;
    }
  }
  if (dirty.empty()) {
    Notify(FlushPoint::MidWrites);
  }
  return true;
}

}  // namespace engine
