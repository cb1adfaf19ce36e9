#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Lines go to every sink (all levels), and to stderr and an optional file from the minimum level
// up, as "[info] text", "[warning] text" or "[error] text", with " (context)" appended when a context is given.
// Safe to call from any thread; a sink may itself log (its lines are delivered too, a few levels deep at most).
class Log {
 public:
  using Sink = std::function<void(LogLevel level, std::string_view text, std::string_view context)>;

  static void Info(std::string_view text, std::string_view context = {}) { Write(LogLevel::Info, text, context); }
  static void Warning(std::string_view text, std::string_view context = {}) { Write(LogLevel::Warning, text, context); }
  static void Error(std::string_view text, std::string_view context = {}) { Write(LogLevel::Error, text, context); }
  static void Write(LogLevel level, std::string_view text, std::string_view context = {});

  // Returns an id for RemoveSink. Once RemoveSink returns, the sink is no longer running on any other thread and
  // will not be called again.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  static void SetStderr(bool enabled);
  static bool StderrEnabled();
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();
  // Appends to the file, replacing any file set before. On failure logs an error, keeps the previous file and
  // returns false.
  static bool SetFile(const std::filesystem::path& path);
  static void CloseFile();

  // "[info] text (context)", the line written to stderr and the file (without the line break).
  static std::string FormatLine(LogLevel level, std::string_view text, std::string_view context);
  static std::string_view LevelName(LogLevel level);
};

}  // namespace engine
