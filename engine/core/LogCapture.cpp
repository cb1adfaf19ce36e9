/*
 * Collects log lines by adding a sink to the shared log on construction and removing it on
 * destruction. The sink may run on whichever thread logs, so it and the queries take the same
 * mutex around the list.
 */
#include "engine/core/LogCapture.h"

namespace engine {

LogCapture::LogCapture(bool silenceStderr) : silenced(silenceStderr) {
  if (silenced) {
    previousStderr = Log::StderrEnabled();
    Log::SetStderr(false);
  }
  sinkId = Log::AddSink([this](LogLevel level, std::string_view text, std::string_view context) {
    std::lock_guard lock(mutex);
    entries.push_back({level, std::string(text), std::string(context)});
  });
}

LogCapture::~LogCapture() {
  // The sink holds this object's address, so it must be gone before the members are destroyed;
  // RemoveSink also waits for deliveries on other threads.
  Log::RemoveSink(sinkId);
  if (silenced) {
    Log::SetStderr(previousStderr);
  }
}

bool LogCapture::Contains(std::string_view substring, std::optional<LogLevel> level) const {
  std::lock_guard lock(mutex);
  for (const LogEntry& entry : entries) {
    if ((!level || entry.level == *level) && entry.text.find(substring) != std::string::npos) {
      return true;
    }
  }
  return false;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex);
  int count = 0;
  for (const LogEntry& entry : entries) {
    if (entry.level == level) {
      ++count;
    }
  }
  return count;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex);
  entries.clear();
}

}  // namespace engine
