#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LogEntry {
  LogLevel level = LogLevel::Info;
  std::string text;
  std::string context;
};

// Records every log line written while it is alive, so a test can assert that a line was (or was not) written.
// Optionally keeps stderr quiet meanwhile (restoring the previous setting afterwards).
class LogCapture {
 public:
  explicit LogCapture(bool silenceStderr = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Not synchronised: read it when no other thread is logging.
  const std::vector<LogEntry>& Entries() const { return entries; }
  // Whether some line's text contains substring (at the given level, if one is given).
  bool Contains(std::string_view substring, std::optional<LogLevel> level = {}) const;
  int Count(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex;
  std::vector<LogEntry> entries;
  int sinkId = 0;
  bool silenced = false;
  bool previousStderr = true;
};

}  // namespace engine

// The testing kit names it here too.
namespace engine::testing {
using engine::LogCapture;
using engine::LogEntry;
}  // namespace engine::testing
