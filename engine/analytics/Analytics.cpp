/*
 * Hands events from the calling threads to one worker thread, which appends them to a file as JSON
 * lines. Enqueue parks an event in waiting_ until RunCheck has opened the file, and uses queue_
 * from then on; WorkerLoop takes it out and Write formats and appends it. mutex_ guards what both
 * sides touch and is released around event writes and the caller's continuation. wake_ signals the
 * worker, idle_ those waiting for it. Nothing is written until CheckAndFixDependenciesAsync has
 * been called.
 */
#include "engine/analytics/Analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/runtime/Runtime.h"

namespace engine {

std::string_view AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
  return status == AnalyticsDependencyStatus::Available ? "Available" : "UnavailableOther";
}

const std::vector<AnalyticsNames::Entry>& AnalyticsNames::All() {
// The name is used both as text and as the constant itself: EventLogin gives
// {"AnalyticsNames.EventLogin", "login"}.
#define WORKSITE_NAME(n) Entry{"AnalyticsNames." #n, n}
  static const std::vector<Entry> all = {
      WORKSITE_NAME(EventAppOpen),          WORKSITE_NAME(EventEarnVirtualCurrency),
      WORKSITE_NAME(EventLevelEnd),         WORKSITE_NAME(EventLevelStart),
      WORKSITE_NAME(EventLevelUp),          WORKSITE_NAME(EventLogin),
      WORKSITE_NAME(EventPostScore),        WORKSITE_NAME(EventSelectContent),
      WORKSITE_NAME(EventShare),            WORKSITE_NAME(EventSignUp),
      WORKSITE_NAME(EventSpendVirtualCurrency), WORKSITE_NAME(EventTutorialBegin),
      WORKSITE_NAME(EventTutorialComplete), WORKSITE_NAME(EventUnlockAchievement),
      WORKSITE_NAME(ParameterAchievementId), WORKSITE_NAME(ParameterCharacter),
      WORKSITE_NAME(ParameterContentType),  WORKSITE_NAME(ParameterItemId),
      WORKSITE_NAME(ParameterLevel),        WORKSITE_NAME(ParameterLevelName),
      WORKSITE_NAME(ParameterMethod),       WORKSITE_NAME(ParameterScore),
      WORKSITE_NAME(ParameterSuccess),      WORKSITE_NAME(ParameterValue),
      WORKSITE_NAME(ParameterVirtualCurrencyName), WORKSITE_NAME(UserPropertySignUpMethod),
  };
#undef WORKSITE_NAME
  return all;
}

Analytics::Analytics(Runtime& runtime) : runtime_(runtime), file_(runtime.GetDevice().PersistentDataPath() / kFileName) {}

Analytics::~Analytics() {
  {
    // stop_ changes under the lock so the worker cannot miss it between testing its condition and
    // going to sleep. The lock must be gone before the join, since the worker needs it to finish,
    // and the file is closed last because the worker may still be writing queued events.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  if (fd_ >= 0) ::close(fd_);
}

Analytics& Analytics::Of(Runtime& runtime) { return runtime.System<Analytics>(); }

Analytics* Analytics::Current() {
  Runtime* r = Runtime::TryCurrent();
  return r ? &Of(*r) : nullptr;
}

void Analytics::StartWorker() {
  if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> continuation) {
  std::lock_guard lock(mutex_);
  // A second call returns here and its continuation is dropped without being run.
  if (state_ != State::Unchecked) return;
  state_ = State::Checking;
  // The worker takes a non-empty checkJob_ as the sign that a check is due, so an empty
  // continuation is replaced by one that does nothing; otherwise the state would stay at Checking.
  checkJob_ = continuation ? std::move(continuation) : [](AnalyticsDependencyStatus) {};
  StartWorker();
  wake_.notify_all();
}

void Analytics::WaitForCheck() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return state_ != State::Checking || stop_; });
}

void Analytics::Flush() {
  std::unique_lock lock(mutex_);
  // busy_ covers the event already taken off queue_ but still being written. Without a worker
  // nothing would signal idle_, so that case returns at once.
  idle_.wait(lock, [this] { return (state_ != State::Checking && queue_.empty() && !busy_) || !worker_.joinable(); });
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  collection_ = enabled;
}
void Analytics::SetUserId(std::string_view id) {
  std::lock_guard lock(mutex_);
  userId_ = Utf8::Sanitize(id);
}
void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  std::lock_guard lock(mutex_);
  userProperties_[Utf8::Sanitize(name)] = Utf8::Sanitize(value);
}
void Analytics::SetMinimumSessionDuration(std::chrono::milliseconds duration) {
  std::lock_guard lock(mutex_);
  minimumSession_ = duration;
}
void Analytics::SetSessionTimeoutDuration(std::chrono::milliseconds duration) {
  std::lock_guard lock(mutex_);
  sessionTimeout_ = duration;
}
std::chrono::milliseconds Analytics::MinimumSessionDuration() const {
  std::lock_guard lock(mutex_);
  return minimumSession_;
}
std::chrono::milliseconds Analytics::SessionTimeoutDuration() const {
  std::lock_guard lock(mutex_);
  return sessionTimeout_;
}
bool Analytics::CollectionEnabled() const {
  std::lock_guard lock(mutex_);
  return collection_;
}

// The time is taken here, on the caller's thread, so waiting in a queue does not shift it.
void Analytics::LogEvent(std::string_view name) { Enqueue({runtime_.Clock().realtimeSinceStartup, std::string(name), {}}); }

void Analytics::LogEvent(std::string_view name, std::string_view parameterName, std::int64_t parameterValue) {
  Enqueue({runtime_.Clock().realtimeSinceStartup, std::string(name),
           std::make_pair(std::string(parameterName), parameterValue)});
}

void Analytics::Enqueue(Pending event) {
  std::lock_guard lock(mutex_);
  switch (state_) {
    case State::Failed:
      return;
    case State::Unchecked:
    case State::Checking:
      waiting_.push_back(std::move(event));
      return;
    case State::Ready:
      queue_.push_back(std::move(event));
      StartWorker();
      wake_.notify_all();
      return;
  }
}

void Analytics::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    // The order of the tests below matters: a check runs before any event, and stop_ is looked at
    // only once the queue is empty, so events queued at shutdown are still written.
    wake_.wait(lock, [this] { return stop_ || checkJob_ || !queue_.empty(); });
    if (checkJob_) {
      auto job = std::move(checkJob_);
      // A moved-from std::function has an unspecified value, so it is emptied explicitly; a
      // leftover would run the check again.
      checkJob_ = nullptr;
      lock.unlock();
      RunCheck(job);
      lock.lock();
      continue;
    }
    if (!queue_.empty()) {
      Pending event = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      lock.unlock();
      Write(event);
      lock.lock();
      busy_ = false;
      if (queue_.empty()) idle_.notify_all();
      continue;
    }
    if (stop_) break;
  }
  idle_.notify_all();
}

void Analytics::RunCheck(const std::function<void(AnalyticsDependencyStatus)>& continuation) {
  std::error_code ignored;
  // A failure here needs no handling of its own, as the open below then fails and supplies the
  // reason.
  std::filesystem::create_directories(file_.parent_path(), ignored);
  // Read access is needed for the pread of the last byte; O_APPEND puts each write at the end of
  // the file.
  int fd = ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  struct stat info {};
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd);
    fd = -1;
    // Set after the close, which may change errno, so that the reason below fits a path that is
    // not a regular file.
    errno = EISDIR;
  }
  const std::string reason = fd < 0 ? std::strerror(errno) : "";
  if (fd >= 0 && info.st_size > 0) {
    // A line cut off by a kill is ended, so the next event starts a line of its own.
    char last = '\n';
    if (::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') (void)!::write(fd, "\n", 1);
  }
  const AnalyticsDependencyStatus status =
      fd >= 0 ? AnalyticsDependencyStatus::Available : AnalyticsDependencyStatus::UnavailableOther;
  fd_ = fd;
  // Runs without mutex_ so that it can call the setters, which lock it. The state is still
  // Checking, so events logged from inside go to waiting_, and waiting here for the check or a
  // flush would never end.
  continuation(status);
  std::lock_guard lock(mutex_);
  if (status == AnalyticsDependencyStatus::Available) {
    state_ = State::Ready;
    // Done under the same lock as the change to Ready, so events logged from now on line up behind
    // the parked ones.
    for (auto& e : waiting_) queue_.push_back(std::move(e));
  } else {
    state_ = State::Failed;
    Log::Warning("Analytics: events are dropped, " + file_.string() + " cannot be opened: " + reason);
  }
  waiting_.clear();
  idle_.notify_all();
}

void Analytics::Write(const Pending& event) {
  nlohmann::ordered_json line;
  {
    std::lock_guard lock(mutex_);
    // Collection is judged at writing, not at logging: an event queued while it was on is dropped
    // if it is off by now.
    if (!collection_) return;
    // Rounds to milliseconds: 12.3456 becomes 12346 and then 12.346.
    line["t"] = std::round(event.t * 1000.0) / 1000.0;
    // dump() throws on invalid UTF-8 by default, so texts are cleaned before they enter the
    // object; user id and properties were cleaned by their setters.
    line["event"] = Utf8::Sanitize(event.name);
    line["params"] = nlohmann::ordered_json::object();
    if (event.parameter) line["params"][Utf8::Sanitize(event.parameter->first)] = event.parameter->second;
    line["user_id"] = userId_ ? nlohmann::ordered_json(*userId_) : nlohmann::ordered_json(nullptr);
    line["user_properties"] = nlohmann::ordered_json::object();
    for (const auto& [name, value] : userProperties_) line["user_properties"][name] = value;
  }
  const std::string text = line.dump() + "\n";
  // One write: a kill between two events never leaves half of one in the middle of the file.
  size_t done = 0;
  while (done < text.size()) {
    // A write may take only part of the text, so the loop goes on from `done`; an interrupted call
    // is repeated. Any other failure gives up this event, with one warning for the life of the
    // service.
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (!writeWarned_) Log::Warning("Analytics: an event could not be written to " + file_.string());
      writeWarned_ = true;
      return;
    }
    done += static_cast<size_t>(n);
  }
}

}  // namespace engine
