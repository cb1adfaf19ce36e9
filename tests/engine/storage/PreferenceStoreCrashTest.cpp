/*
 * Kills a process in the middle of saving and checks that the store then holds entirely the old
 * values or entirely the new ones. The parent saves a first set and forks; the child writes a
 * second set and is killed from the flush observer at the point under test. SIGKILL cannot be
 * caught, so no destructor or cleanup runs in the child. The parent then opens the same file and
 * counts which values it finds.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/core/LogCapture.h"
#include "tests/engine/storage/StoreFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <string>

namespace engine {
namespace {

// Enough data that SQLite spills pages of the open transaction into the log before the commit, so a kill in the
// middle leaves uncommitted frames on disk for the next open to ignore.
constexpr int kKeys = 1000;
const std::string kPadding(4000, 'p');

std::string Key(int i) { return "key" + std::to_string(i); }

// The new values survive only if the kill comes after the commit; at the earlier points the old
// ones must remain.
struct CrashCase {
  FlushPoint point;
  const char* name;
  bool newValuesSurvive;
  friend void PrintTo(const CrashCase& value, std::ostream* out) { *out << value.name; }
};

class PreferenceStoreCrashTest : public StoreFolder, public ::testing::WithParamInterface<CrashCase> {};

TEST_P(PreferenceStoreCrashTest, KilledFlushLeavesOldOrNewValues) {
  const CrashCase& crash = GetParam();
  {
    // The block closes this store before the fork, because an SQLite connection must not be
    // carried into a child process.
    PreferenceStore store(file);
    for (int i = 0; i < kKeys; ++i) {
      store.SetInt(Key(i), i);
    }
    store.SetString("doomed", "still here");
    ASSERT_TRUE(store.Flush());
  }

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only the store runs here; the child never returns into the test framework.
    PreferenceStore store(file);
    for (int i = 0; i < kKeys; ++i) {
      store.SetInt(Key(i), i + kKeys);
      store.SetString(Key(i) + "/padding", kPadding);
    }
    store.DeleteKey("doomed");
    store.SetFlushObserver([&](FlushPoint point) {
      if (point == crash.point) {
        raise(SIGKILL);
      }
    });
    store.Flush();
    // Reached only if the observer never fired. The normal exit then fails the signal check in the
    // parent, and _exit skips the exit handlers inherited from it.
    _exit(3);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child was not killed at " << crash.name;

  LogCapture capture;
  PreferenceStore store(file);
  EXPECT_TRUE(capture.Entries().empty()) << "a store left by a killed process must open cleanly";
  int oldValues = 0;
  int newValues = 0;
  for (int i = 0; i < kKeys; ++i) {
    // The default -1 matches neither set, so a lost key is counted in neither total. A mixture
    // leaves both totals below kKeys and fails as well.
    const int value = store.GetInt(Key(i), -1);
    oldValues += value == i;
    newValues += value == i + kKeys && store.GetString(Key(i) + "/padding") == kPadding;
  }
  if (crash.newValuesSurvive) {
    EXPECT_EQ(newValues, kKeys);
    EXPECT_FALSE(store.HasKey("doomed"));
  } else {
    EXPECT_EQ(oldValues, kKeys);
    EXPECT_EQ(store.GetString("doomed"), "still here");
    EXPECT_FALSE(store.HasKey(Key(0) + "/padding"));
  }

  // The store goes on working after the crash.
  store.SetInt("after", 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(PreferenceStore(file).GetInt("after"), 1);
}

INSTANTIATE_TEST_SUITE_P(FlushPoints, PreferenceStoreCrashTest,
                         ::testing::Values(CrashCase{FlushPoint::BeforeBegin, "BeforeBegin", false},
                                           CrashCase{FlushPoint::AfterBegin, "AfterBegin", false},
                                           CrashCase{FlushPoint::MidWrites, "MidWrites", false},
                                           CrashCase{FlushPoint::BeforeCommit, "BeforeCommit", false},
                                           CrashCase{FlushPoint::AfterCommit, "AfterCommit", true}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
