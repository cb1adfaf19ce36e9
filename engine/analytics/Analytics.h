#pragma once
// The analytics service of a desktop build: events go, one JSON line each, to analytics.jsonl in the data folder
// (D/analytics.jsonl with --data-dir):
//
//   {"t":12.5,"event":"rating_display_times_1","params":{},"user_id":"...","user_properties":{"sign_up_method":"Google"}}
//   {"t":30.0,"event":"Change_Scene","params":{"Count:":3},"user_id":null,"user_properties":{}}
//
// `t` is the real time since start (seconds) at the call; texts with bad UTF-8 are cleaned (U+FFFD). Each line goes
// out in one write(2) to the file opened for appending, so a killed game loses at most the line being written; a
// file whose last line was cut off that way gets its line ended before the first new one.
//
// The service must first be checked (CheckAndFixDependenciesAsync): the check opens the file and answers on the
// service's own worker thread, Available (0) or UnavailableOther when the file cannot be opened. Events logged before
// the check's continuation has run wait, in order, and are written after it with the settings it made; after a failed
// check one warning is logged and events are dropped. Lines are written only while collection is on (the default).
// The session durations are kept only: a local file has no sessions.
//
// Every operation may be called from any thread; the setters lock. The worker writes what is queued and is joined
// when the runtime ends.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/runtime/RuntimeSystem.h"

namespace engine {

class Runtime;

enum class AnalyticsDependencyStatus { Available = 0, UnavailableOther = 1 };
std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

// The service's predefined names: events, parameters and user properties a game may use as they stand.
struct AnalyticsNames {
  static constexpr const char* EventAppOpen = "app_open";
  static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* EventLevelEnd = "level_end";
  static constexpr const char* EventLevelStart = "level_start";
  static constexpr const char* EventLevelUp = "level_up";
  static constexpr const char* EventLogin = "login";
  static constexpr const char* EventPostScore = "post_score";
  static constexpr const char* EventSelectContent = "select_content";
  static constexpr const char* EventShare = "share";
  static constexpr const char* EventSignUp = "sign_up";
  static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* EventTutorialBegin = "tutorial_begin";
  static constexpr const char* EventTutorialComplete = "tutorial_complete";
  static constexpr const char* EventUnlockAchievement = "unlock_achievement";
  static constexpr const char* ParameterAchievementId = "achievement_id";
  static constexpr const char* ParameterCharacter = "character";
  static constexpr const char* ParameterContentType = "content_type";
  static constexpr const char* ParameterItemId = "item_id";
  static constexpr const char* ParameterLevel = "level";
  static constexpr const char* ParameterLevelName = "level_name";
  static constexpr const char* ParameterMethod = "method";
  static constexpr const char* ParameterScore = "score";
  static constexpr const char* ParameterSuccess = "success";
  static constexpr const char* ParameterValue = "value";
  static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* UserPropertySignUpMethod = "sign_up_method";

  struct Entry {
    const char* qualifiedName;
    const char* value;
  };
  // Every name above with its qualified name ("AnalyticsNames.EventLogin"), in the order declared.
  static const std::vector<Entry>& All();
};

class Analytics final : public RuntimeSystem {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit Analytics(Runtime& runtime);
  ~Analytics() override;
  Analytics(const Analytics&) = delete;
  Analytics& operator=(const Analytics&) = delete;

  static Analytics& Of(Runtime& runtime);
  // The service of the current runtime, made on first use; null without a runtime.
  static Analytics* Current();

  // Starts the check once (later calls only add nothing); `continuation` runs on the worker thread with the result.
  void CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> continuation);
  // Waits until a started check and its continuation have run; returns at once when none was started.
  void WaitForCheck();
  // Waits until every event handed over so far has been written or dropped (tests, tools).
  void Flush();

  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetUserId(std::string_view id);
  void SetUserProperty(std::string_view name, std::string_view value);
  void SetMinimumSessionDuration(std::chrono::milliseconds duration);
  void SetSessionTimeoutDuration(std::chrono::milliseconds duration);
  std::chrono::milliseconds MinimumSessionDuration() const;
  std::chrono::milliseconds SessionTimeoutDuration() const;
  bool CollectionEnabled() const;

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue);

  std::filesystem::path File() const { return file_; }

 private:
  struct Pending {
    double t = 0;
    std::string name;
    std::optional<std::pair<std::string, std::int64_t>> parameter;
  };
  enum class State { Unchecked, Checking, Ready, Failed };

  void Enqueue(Pending event);
  void StartWorker();  // with mutex_ held
  void WorkerLoop();
  void RunCheck(const std::function<void(AnalyticsDependencyStatus)>& continuation);
  void Write(const Pending& event);  // worker only

  Runtime& runtime_;
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::thread worker_;
  bool stop_ = false;
  bool busy_ = false;
  State state_ = State::Unchecked;
  std::function<void(AnalyticsDependencyStatus)> checkJob_;
  std::deque<Pending> waiting_;  // before the check's continuation
  std::deque<Pending> queue_;    // for the worker
  int fd_ = -1;
  bool writeWarned_ = false;  // worker only
  bool collection_ = true;
  std::optional<std::string> userId_;
  std::map<std::string, std::string> userProperties_;
  std::chrono::milliseconds minimumSession_{10000};
  std::chrono::milliseconds sessionTimeout_{1800000};
};

}  // namespace engine
