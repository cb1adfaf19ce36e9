// Children started without a shell: their exit codes (and a signal's) come back as they are, an argument with shell
// characters reaches the child unchanged, added variables replace inherited ones, and a missing program is told
// apart from one that failed.
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/testing/ChildProcess.h"
#include "engine/testing/RuntimeFixture.h"

namespace engine::testing {
namespace {

struct ExitCase {
  const char* name;
  std::vector<std::string> argv;
  ChildProcess::Environment env;
  int code;
};

TEST(ChildProcess, ReportsWhatTheChildDid) {
  setenv("CHILD_PROCESS_INHERITED", "old", 1);
  const ExitCase cases[] = {
      {"success", {"sh", "-c", "exit 0"}, {}, 0},
      {"failure code", {"sh", "-c", "exit 7"}, {}, 7},
      {"killed by a signal", {"sh", "-c", "kill -TERM $$"}, {}, 128 + 15},
      // Shell characters in an argument are only text: the child sees the one argument whole.
      {"argument untouched", {"sh", "-c", "[ \"$1\" = 'a; exit 9 $(x)' ]", "sh", "a; exit 9 $(x)"}, {}, 0},
      {"added variable", {"sh", "-c", "[ \"$CHILD_PROCESS_ADDED\" = yes ]"}, {{"CHILD_PROCESS_ADDED", "yes"}}, 0},
      {"inherited variable", {"sh", "-c", "[ \"$CHILD_PROCESS_INHERITED\" = old ]"}, {}, 0},
      {"replaced variable",
       {"sh", "-c", "[ \"$CHILD_PROCESS_INHERITED\" = new ]"},
       {{"CHILD_PROCESS_INHERITED", "new"}},
       0},
      {"missing program", {"/nonexistent/program"}, {}, -1},
      {"no arguments", {}, {}, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(RunChild(c.argv, c.env), c.code) << c.name;
}

// A runner that ignores or blocks signals does not pass that on: the child has the defaults.
TEST(ChildProcess, TheChildHasDefaultSignalsWhateverTheParentSet) {
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGTERM, &ignore, &previous);
  sigset_t usr1, oldMask;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &usr1, &oldMask);
  EXPECT_EQ(RunChild({"sh", "-c", "kill -TERM $$"}), 128 + SIGTERM);
  EXPECT_EQ(RunChild({"sh", "-c", "kill -USR1 $$; exit 0"}), 128 + SIGUSR1);
  pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
  sigaction(SIGTERM, &previous, nullptr);
}

TEST(ChildProcess, TwoRunAtOnceAndWaitKeepsTheCode) {
  ChildProcess slow({"sh", "-c", "sleep 0.2; exit 3"});
  ChildProcess fast({"sh", "-c", "exit 4"});
  ASSERT_TRUE(slow.started());
  ASSERT_TRUE(fast.started());
  EXPECT_EQ(fast.Wait(), 4);
  EXPECT_EQ(slow.Wait(), 3);
  EXPECT_EQ(slow.Wait(), 3) << "a second wait gives the same code";
  EXPECT_FALSE(ChildProcess({"/nonexistent/program"}).started());
}

TEST(ChildProcess, OutputGoesToItsFileWithBothStreams) {
  TempDir dir;
  const std::string file = (dir.path() / "out.txt").string();
  std::ofstream(file) << "stale text of an earlier run\n";
  EXPECT_EQ(RunChild({"sh", "-c", "echo out; echo err >&2"}, {}, file), 0);
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "out\nerr\n");
  EXPECT_EQ(RunChild({"true"}, {}, (dir.path() / "missing/out.txt").string()), -1)
      << "an output file that cannot be made: the child never starts";
}

}  // namespace
}  // namespace engine::testing
