#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Sinks re-logging from inside a sink get their lines delivered up to this depth; deeper ones only reach stderr and
// the file, so a sink that logs every line it sees cannot recurse forever.
constexpr int kMaximumSinkDepth = 4;

struct SinkEntry {
  int id;
  std::shared_ptr<const Log::Sink> sink;
};

struct LogState {
  std::mutex mutex;  // guards everything below
  std::vector<SinkEntry> sinks;
  int nextId = 1;
  bool stderrEnabled = true;
  LogLevel minimumLevel = LogLevel::Info;
  std::ofstream file;
  std::filesystem::path filePath;
  // Held while sinks run: deliveries from different threads take turns, and RemoveSink waits for them.
  // Recursive, so a sink may log or remove sinks on its own thread.
  std::recursive_mutex delivery;
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging during static destruction stays safe
  return *state;
}

thread_local int sinkDepth = 0;

}  // namespace

std::string_view Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

std::string Log::FormatLine(LogLevel level, std::string_view text, std::string_view context) {
  std::string line;
  line.reserve(text.size() + context.size() + 16);
  line += '[';
  line += LevelName(level);
  line += "] ";
  line += text;
  if (!context.empty()) {
    line += " (";
    line += context;
    line += ')';
  }
  return line;
}

void Log::Write(LogLevel level, std::string_view text, std::string_view context) {
  LogState& state = State();
  std::vector<std::shared_ptr<const Sink>> sinks;
  {
    std::lock_guard lock(state.mutex);
    if (static_cast<int>(level) >= static_cast<int>(state.minimumLevel) &&
        (state.stderrEnabled || state.file.is_open())) {
      std::string line = FormatLine(level, text, context);
      line += '\n';
      if (state.stderrEnabled) {
        std::fwrite(line.data(), 1, line.size(), stderr);
      }
      if (state.file.is_open()) {
        state.file.write(line.data(), static_cast<std::streamsize>(line.size()));
        state.file.flush();
      }
    }
    if (sinkDepth >= kMaximumSinkDepth) {
      return;
    }
    sinks.reserve(state.sinks.size());
    for (const SinkEntry& entry : state.sinks) {
      sinks.push_back(entry.sink);
    }
  }
  if (sinks.empty()) {
    return;
  }
  std::lock_guard delivery(state.delivery);
  struct DepthGuard {
    DepthGuard() { ++sinkDepth; }
    ~DepthGuard() { --sinkDepth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
  } depth;
  for (const auto& sink : sinks) {
    // A sink removed since the snapshot (possibly by an earlier sink) is skipped.
    bool stillAdded = false;
    {
      std::lock_guard lock(state.mutex);
      for (const SinkEntry& entry : state.sinks) {
        if (entry.sink == sink) {
          stillAdded = true;
          break;
        }
      }
    }
    if (stillAdded) {
      (*sink)(level, text, context);
    }
  }
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  const int id = state.nextId++;
  state.sinks.push_back({id, std::make_shared<const Sink>(std::move(sink))});
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  // Waiting for the delivery lock means no other thread is inside any sink once we return.
  std::lock_guard delivery(state.delivery);
  std::shared_ptr<const Sink> removed;
  {
    std::lock_guard lock(state.mutex);
    for (auto it = state.sinks.begin(); it != state.sinks.end(); ++it) {
      if (it->id == id) {
        removed = std::move(it->sink);
        state.sinks.erase(it);
        break;
      }
    }
  }
  // removed is destroyed here, outside the state lock, in case the sink's captures log on destruction.
}

void Log::SetStderr(bool enabled) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.stderrEnabled = enabled;
}

bool Log::StderrEnabled() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.stderrEnabled;
}

void Log::SetMinimumLevel(LogLevel level) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.minimumLevel = level;
}

LogLevel Log::MinimumLevel() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  return state.minimumLevel;
}

bool Log::SetFile(const std::filesystem::path& path) {
  LogState& state = State();
  {
    std::ofstream opened(path, std::ios::out | std::ios::app | std::ios::binary);
    if (opened.is_open()) {
      std::lock_guard lock(state.mutex);
      state.file = std::move(opened);
      state.filePath = path;
      return true;
    }
  }
  Error("Cannot open log file " + path.string(), "Log");
  return false;
}

void Log::CloseFile() {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.file.is_open()) {
    state.file.close();
  }
  state.file = std::ofstream();
  state.filePath.clear();
}

}  // namespace engine
