#pragma once
// For tests and benchmarks that play the built programs as a player starts them: a child process with its own
// arguments and extra environment, started without a shell (nothing in an argument is interpreted), waited for by
// its owner. Two children can run at once.
#include <string>
#include <utility>
#include <vector>

namespace engine::testing {

class ChildProcess {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  // Starts argv[0] (searched on PATH when it has no "/") with argv; `extraEnvironment` is added to this process's
  // environment, replacing a variable of the same name. With an `output` file the child's standard output and
  // error go there (made anew) instead of this process's. `started()` says whether it runs.
  ChildProcess(const std::vector<std::string>& argv, const Environment& extraEnvironment = {},
               const std::string& output = {});
  ~ChildProcess();  // waits for a child still running
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // The exit code; 128 + the signal's number when a signal ended it; -1 when it never started. Once known it is
  // kept, so a second call returns it again.
  int Wait();

 private:
  int pid_ = -1;
  int status_ = -1;
  bool waited_ = false;
};

// Starts the child, waits for it and returns Wait()'s code.
int RunChild(const std::vector<std::string>& argv, const ChildProcess::Environment& extraEnvironment = {},
             const std::string& output = {});

}  // namespace engine::testing
