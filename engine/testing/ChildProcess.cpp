/*
 * Runs a program through posix_spawnp and reduces its end to one int. The constructor prepares
 * environment, arguments, output redirection and signal state, then records the pid only if the
 * spawn succeeded. Wait reaps the child once and keeps the code; the destructor calls it, so
 * leaving the owner's scope blocks until the child ends.
 */
#include "engine/testing/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace engine::testing {

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& extraEnvironment,
                           const std::string& output) {
  if (argv.empty()) return;
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string entry(*e);
    bool replaced = false;
    // The "=" is part of the comparison, so an extra PATH drops "PATH=/bin" but leaves "PATHEXT=x"
    // alone.
    for (const auto& [name, value] : extraEnvironment)
      if (entry.compare(0, name.size() + 1, name + "=") == 0) replaced = true;
    if (!replaced) env.push_back(entry);
  }
  for (const auto& [name, value] : extraEnvironment) env.push_back(name + "=" + value);

  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // These pointers reach into env's strings, so env must stay unchanged until the spawn below.
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open: standard error then shares that descriptor's file offset, so the two
    // streams don't overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  // The child gets every signal's default handling and none blocked, whatever the test runner set: a runner that
  // ignores SIGTERM or blocks SIGUSR1 (which xvfb-run waits on) would pass that on.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data()) == 0) pid_ = pid;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() { Wait(); }

int ChildProcess::Wait() {
  if (waited_ || pid_ <= 0) return status_;
  int raw = 0;
  pid_t got;
  do {
    got = waitpid(pid_, &raw, 0);
  } while (got < 0 && errno == EINTR);
  // Set even when waitpid failed, so a later call returns the kept status instead of waiting on
  // that pid again.
  waited_ = true;
  if (got != pid_) return status_ = -1;
  if (WIFEXITED(raw)) return status_ = WEXITSTATUS(raw);
  // A child ended by SIGKILL (9) gives 137.
  if (WIFSIGNALED(raw)) return status_ = 128 + WTERMSIG(raw);
  return status_ = -1;
}

int RunChild(const std::vector<std::string>& argv, const ChildProcess::Environment& extraEnvironment,
             const std::string& output) {
  ChildProcess child(argv, extraEnvironment, output);
  return child.Wait();
}

}  // namespace engine::testing
