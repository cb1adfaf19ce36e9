#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The points of a flush at which the flush observer is called (tests use it to kill a process mid-write).
enum class FlushPoint { BeforeBegin, AfterBegin, MidWrites, BeforeCommit, AfterCommit };

// The key-value preference store: int, float and string values by key, kept in an SQLite database (WAL).
// Reads come from a map loaded at open; changes collect in a dirty set that Flush() writes in one transaction,
// so a killed process leaves either the previous flush or the new one, never a mix.
class PreferenceStore {
 public:
  explicit PreferenceStore(std::filesystem::path path);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  // A value stored with another type reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last flush in one transaction. False when the database refused it; the
  // changes are then kept for the next flush.
  bool Flush();
  bool Save() { return Flush(); }

  const std::filesystem::path& Path() const { return file; }
  // False when no database could be opened: values then live for this run only (the error was logged).
  bool IsPersistent() const { return db != nullptr; }
  bool HasUnsavedChanges() const { return clearAll || !dirty.empty(); }

  void SetFlushObserver(std::function<void(FlushPoint)> observer) { flushObserver = std::move(observer); }

 private:
  using Value = std::variant<int, float, std::string>;

  // A deleted key stays as an entry that is not present until the flush has removed it from the file.
  struct Entry {
    Value value;
    bool present = false;
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  struct OpenProblem {
    bool unreadable;  // the file is there but is no readable store (as opposed to, say, a permission error)
    std::string reason;
  };

  void Open();
  std::optional<OpenProblem> TryOpen();
  std::optional<OpenProblem> LoadValues();
  bool MoveAside(const std::string& reason);
  void Close();
  void Set(std::string_view key, Value value);
  void MarkDirty(EntryMap::value_type& entry);
  const Value* Find(std::string_view key) const;
  bool WriteDirty();
  void Notify(FlushPoint point) const;

  std::filesystem::path file;
  sqlite3* db = nullptr;
  sqlite3_stmt* upsertStatement = nullptr;
  sqlite3_stmt* deleteStatement = nullptr;
  EntryMap entries;
  // The entries changed since the last flush (map nodes do not move, so the pointers stay valid).
  std::vector<EntryMap::value_type*> dirty;
  bool clearAll = false;
  std::function<void(FlushPoint)> flushObserver;
};

}  // namespace engine
