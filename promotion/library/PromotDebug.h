#pragma once
// The promotion client's log: every line carries the seconds since start, so the timing of server calls and
// downloads can be read from the log. `Log` writes only while the debug level is on; `PrintMessage` and `LogError`
// always write.
#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace Vorbel {

class PromotDebug {
 public:
  static constexpr const char* WaitForLastOneRequest = "Wait For Last One Request";
  static constexpr const char* HasDisablePromot = "Has Disable Promot";
  static constexpr const char* HasReachTheEnd = "Has Reach The End";

  static bool showDebugLog() { return _showDebugLog; }
  static void SetDebug(bool flag) { _showDebugLog = flag; }

  static void Log(std::string_view message, const engine::Object* context = nullptr);
  static void PrintMessage(std::string_view message, const engine::Object* context = nullptr);
  static void LogError(std::string_view message, const engine::Object* context = nullptr);
  // message + " -> Time:" + the real seconds since start, in the short form of a single-precision number.
  static std::string AppendTime(std::string_view message);

  static void ResetStatics() { _showDebugLog = false; }

 private:
  static inline bool _showDebugLog = false;
};

// "True" / "False", as booleans read in the promotion logs.
inline const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace Vorbel
