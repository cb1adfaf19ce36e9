/*
 * Checks that a file the store cannot use is moved aside under a time stamp, reported, and
 * replaced by a new working store. Each parameter supplies a function that builds one kind of bad
 * file, from plain garbage to a valid database with the wrong schema. The shared test keeps the
 * bytes, opens a store on the file, and looks for an identical copy next to it. Two further tests
 * cover the log files that belong to a store and repeated moves that could collide on one name.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/LogCapture.h"
#include "tests/engine/storage/StoreFolder.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Binary mode keeps the bytes unchanged. A file that cannot be opened reads as an empty string, so
// the tests that need content check for it.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder is created first, since a case may run before any store has existed there. The
// temporary stream closes at the end of its statement, so the bytes are written when this returns.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Opening creates the database if there is none, so a case can start from nothing or alter a store
// that MakeRealStore has just closed.
void ExecuteSql(const std::filesystem::path& path, const char* sql) {
  std::filesystem::create_directories(path.parent_path());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// "20261227T120000Z", optionally followed by ".<n>".
bool IsStampSuffix(std::string_view text) {
  if (text.size() < 16) {
    return false;
  }
  for (std::size_t i = 0; i < 16; ++i) {
    const char c = text[i];
    // Only the form is checked, with T at index 8, Z at index 15 and digits elsewhere; the date
    // itself may be impossible.
    const bool ok = i == 8 ? c == 'T' : i == 15 ? c == 'Z' : std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (!ok) {
      return false;
    }
  }
  text.remove_prefix(16);
  if (text.empty()) {
    return true;
  }
  // A lone dot is refused: ".1" passes, "." does not.
  return text.size() > 1 && text[0] == '.' &&
         std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The files next to the store named "<store name>.<UTC stamp>", e.g. "preferences.db.20261227T120000Z".
std::vector<std::filesystem::path> MovedAside(const std::filesystem::path& file) {
  // The dot keeps "-wal" and "-shm" files of the live store out. Those of a moved copy fail the
  // stamp test, because "-wal" after the Z is no number suffix. One moved store therefore counts
  // once.
  const std::string prefix = file.filename().string() + ".";
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix) && IsStampSuffix(std::string_view(name).substr(prefix.size()))) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// The function must leave a file with content at the given path, because the test compares the
// moved copy with it.
struct UnreadableCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  friend void PrintTo(const UnreadableCase& value, std::ostream* out) { *out << value.name; }
};

class PreferenceStoreRecoveryTest : public StoreFolder, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(PreferenceStoreRecoveryTest, UnreadableStoreIsMovedAsideAndReported) {
  GetParam().make(file);
  // Taken before the store opens the file, so any change made by opening it would show up in the
  // copy.
  const std::string original = ReadFile(file);
  ASSERT_FALSE(original.empty());

  {
    LogCapture capture;
    PreferenceStore store(file);
    const std::vector<std::filesystem::path> moved = MovedAside(file);
    ASSERT_EQ(moved.size(), 1u);
    // Compared inside EXPECT_TRUE so that a failure does not print hundreds of kilobytes of binary
    // data.
    EXPECT_TRUE(ReadFile(moved[0]) == original) << "the unreadable file must be kept as it was";
    // The error has to name both the original path and the new one, so that the user can find the
    // old data.
    EXPECT_TRUE(capture.Contains(file.string(), LogLevel::Error));
    EXPECT_TRUE(capture.Contains(moved[0].string(), LogLevel::Error));
    EXPECT_TRUE(capture.Contains("unreadable"));

    EXPECT_TRUE(store.IsPersistent());
    // Several of the bad files did contain key0; the new store starts empty and does not salvage
    // single values.
    EXPECT_FALSE(store.HasKey("key0"));
    store.SetString("fresh", "start");
    ASSERT_TRUE(store.Flush());
  }
  LogCapture capture;
  PreferenceStore store(file);
  EXPECT_EQ(store.GetString("fresh"), "start");
  EXPECT_TRUE(capture.Entries().empty()) << "the new store must open cleanly";
  // Still one copy: opening the replacement must not move it aside in turn.
  EXPECT_EQ(MovedAside(file).size(), 1u);
}

void MakeRealStore(const std::filesystem::path& file) {
  // There is no Flush here: the store saves when it is destroyed at the end of the function. The
  // 2000 values of 200 bytes fill many pages, so the cases below have something to cut or
  // overwrite.
  PreferenceStore store(file);
  for (int i = 0; i < 2000; ++i) {
    store.SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
}

// A real store with one header byte changed.
void DamageHeader(const std::filesystem::path& file, std::size_t offset, char value) {
  MakeRealStore(file);
  {
    // Checkpointed into the file, so the header is the only copy of the store.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Leaving write-ahead mode needs the file to itself, which holds because MakeRealStore has
    // already closed its store.
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  std::string bytes = ReadFile(file);
  ASSERT_GT(bytes.size(), offset);
  // With offset 16 this is the high byte of the page size: 0x7f there is no power of two, whatever
  // the low byte holds.
  bytes[offset] = value;
  WriteFile(file, bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PreferenceStoreRecoveryTest,
    ::testing::Values(UnreadableCase{"Garbage",
                                     [](const std::filesystem::path& file) {
                                       std::string bytes;
                                       for (int i = 0; i < 5000; ++i) {
                                         // A fixed pattern, so every run sees the same bytes. The
                                         // first one is 0, which already differs from the text an
                                         // SQLite file begins with.
                                         bytes += static_cast<char>((i * 7919) % 251);
                                       }
                                       WriteFile(file, bytes);
                                     }},
                      UnreadableCase{"TruncatedStore",
                                     [](const std::filesystem::path& file) {
                                       MakeRealStore(file);
                                       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
                                     }},
                      UnreadableCase{"StoreWithOverwrittenPages",
                                     [](const std::filesystem::path& file) {
                                       MakeRealStore(file);
                                       std::string bytes = ReadFile(file);
                                       // Starts at 4096 to leave the file header intact, so the
                                       // file still looks like a database until its later pages
                                       // are read. Replacing 64 bytes with 64 keeps the size of
                                       // the file.
                                       for (std::size_t i = 4096; i < bytes.size(); i += 4096) {
                                         bytes.replace(i, 64, 64, '\xff');
                                       }
                                       WriteFile(file, bytes);
                                     }},
                      UnreadableCase{"OtherTableShape",
                                     [](const std::filesystem::path& file) {
                                       // A healthy database with the right table name but other
                                       // columns, so checking for the table alone would not be
                                       // enough.
                                       ExecuteSql(file,
                                                  "CREATE TABLE preferences (name TEXT, data BLOB);"
                                                  "INSERT INTO preferences VALUES ('a', x'00');");
                                     }},
                      UnreadableCase{"OtherDatabase",
                                     [](const std::filesystem::path& file) {
                                       // A database of some other program: it opens without
                                       // trouble but has no preferences table, and its contents
                                       // must be kept too.
                                       ExecuteSql(file, "CREATE TABLE scores (player TEXT, points INTEGER);");
                                     }},
                      // Header bytes 18 and 19: the versions needed to write and to read the file.
                      UnreadableCase{"HeaderForbidsWriting",
                                     [](const std::filesystem::path& file) { DamageHeader(file, 18, '\x03'); }},
                      UnreadableCase{"HeaderForbidsReading",
                                     [](const std::filesystem::path& file) { DamageHeader(file, 19, '\x03'); }},
                      UnreadableCase{"HeaderWithBadPageSize",
                                     [](const std::filesystem::path& file) { DamageHeader(file, 16, '\x7f'); }},
                      UnreadableCase{"TriggerDeletesSavedKeys",
                                     [](const std::filesystem::path& file) {
                                       MakeRealStore(file);
                                       // The table and its rows are in order, but each newly
                                       // inserted key would be deleted again. Saving would seem to
                                       // succeed and lose the values.
                                       ExecuteSql(file,
                                                  "CREATE TRIGGER forget AFTER INSERT ON preferences "
                                                  "BEGIN DELETE FROM preferences WHERE key = NEW.key; END;");
                                     }},
                      UnreadableCase{"CheckRefusesEveryWrite",
                                     [](const std::filesystem::path& file) {
                                       // The columns look right, yet the check allows nothing but
                                       // NULL as a value, so a store that accepted this table
                                       // could never save.
                                       ExecuteSql(file,
                                                  "CREATE TABLE preferences (key TEXT PRIMARY KEY NOT NULL, type "
                                                  "INTEGER NOT NULL, value CHECK (value IS NULL)) WITHOUT ROWID;");
                                     }},
                      UnreadableCase{"ExtraIndex",
                                     [](const std::filesystem::path& file) {
                                       MakeRealStore(file);
                                       // An index does no harm to the values, but the schema is no
                                       // longer the store's own, and that alone counts as
                                       // unreadable.
                                       ExecuteSql(file, "CREATE INDEX byValue ON preferences (value);");
                                     }}),
    [](const ::testing::TestParamInfo<UnreadableCase>& info) { return std::string(info.param.name); });

// The log may hold the newest values of the damaged store: it goes with it, unchanged.
TEST_F(PreferenceStoreRecoveryTest, LogFilesMoveAsideWithTheStore) {
  WriteFile(file, std::string(3000, 'x'));
  WriteFile(std::filesystem::path(file.string() + "-wal"), "old log");
  WriteFile(std::filesystem::path(file.string() + "-shm"), "old index");
  {
    LogCapture capture;
    PreferenceStore store(file);
    // Saved by the destructor at the end of the block and read back by the last line of the test.
    store.SetInt("fresh", 1);
  }
  const std::vector<std::filesystem::path> moved = MovedAside(file);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadFile(moved[0].string() + "-wal"), "old log");
  // The index is rebuilt from the log by anyone who opens the copy, so only its presence matters.
  EXPECT_TRUE(std::filesystem::exists(moved[0].string() + "-shm"));
  // The new store may have an index file of its own under this name; it just must not be the old
  // one.
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-shm") && ReadFile(file.string() + "-shm") == "old index");
  EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 1);
}

// A second bad store, maybe within the same second, must not replace the first one moved aside.
TEST_F(PreferenceStoreRecoveryTest, MovingAsideNeverOverwritesAnEarlierCopy) {
  LogCapture capture;
  for (const char* bytes : {"first garbage, long enough to be no database at all.........................",
                            "second garbage, long enough to be no database at all........................"}) {
    // Removes the replacement that the previous round's store created, so that the second garbage
    // does not land on top of it.
    std::filesystem::remove(file);
    WriteFile(file, std::string(bytes) + std::string(1000, '#'));
    PreferenceStore store(file);
  }
  const std::vector<std::filesystem::path> moved = MovedAside(file);
  // Both moves can fall within one second and get the same stamp; the second copy then needs the
  // number suffix that IsStampSuffix accepts.
  ASSERT_EQ(moved.size(), 2u);
  std::vector<std::string> starts = {ReadFile(moved[0]).substr(0, 6), ReadFile(moved[1]).substr(0, 6)};
  // A directory lists its files in no fixed order, so the beginnings are sorted before comparing.
  // Six characters suffice to tell the copies apart, and "first " includes the space.
  std::sort(starts.begin(), starts.end());
  EXPECT_EQ(starts, (std::vector<std::string>{"first ", "second"}));
}

}  // namespace
}  // namespace engine
