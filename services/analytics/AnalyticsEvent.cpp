/*
 * Turns words or counted templates into one cleaned event name and sends it. The LogEventName and
 * LogEventCount overloads all end in LogEventHit, which cleans the name, tells the sink and then
 * sends at once or schedules a delayed call. Both ways finish in LogToAnalyticsBackend. Counted
 * events first raise a number in the preference store, so each report carries its own count in the
 * name.
 */
#include "services/analytics/AnalyticsEvent.h"

#include <cstring>

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/runtime/Preferences.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "services/analytics/AnalyticsBackendSington.h"

namespace {
// The analytics service is not ready in the first seconds after start: what comes earlier waits until then.
constexpr double kEarliestSend = 10.0;

std::string Seconds() { return std::to_string(engine::Time::realtimeSinceStartupAsDouble()); }
}  // namespace

void AnalyticsEvent::Reflect(engine::TypeInfo& t) {
  t.Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord);
  t.Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet);
  t.Method("LogAnalyticsEvent", &AnalyticsEvent::LogAnalyticsEvent);
  t.Method("LogSampleAnalytics", &AnalyticsEvent::LogSampleAnalytics);
}

std::string AnalyticsEvent::InfoBuilder(std::initializer_list<std::string> words) {
  std::string joined;
  size_t i = 0;
  for (const std::string& w : words) {
    ++i;
    if (w.empty()) continue;
    joined += w;
    // i counts positions, empty words included, so an empty last word leaves a blank behind:
    // {"Map", ""} gives "Map ", which LogEventHit trims off.
    if (i < words.size()) joined += ' ';
  }
  return joined;
}

void AnalyticsEvent::LogEventHit(const std::string& eventName, const std::string& parameterName,
                                 long parameterValue) {
  // One "_" per space; nothing else is changed and no length limit applies.
  std::string name = engine::Strings::Trim(eventName);
  for (char& c : name)
    if (c == ' ') c = '_';
  if (name.empty()) {
    engine::Log::Error("Error Empty Event Name. " + Seconds());
    return;
  }
  // The empty name must be turned away before this test, because strchr also matches the
  // terminating zero and would accept it. "3 Stars" gets here as "3_Stars" and leaves as
  // "Event_3_Stars".
  if (!std::strchr(eventStartLetters, name[0])) {
    engine::Log::Error("Event Name Start with letter, change from " + name + " to " + eventStartHeader + name +
                       " --> " + Seconds());
    name = eventStartHeader + name;
  }
  // The sink hears of a held event now, not when it is sent.
  if (sink) sink(name);
  const double now = engine::Time::realtimeSinceStartupAsDouble();
  if (now >= kEarliestSend) {
    LogToAnalyticsBackend(name, parameterName, parameterValue);
    return;
  }
  // Makes the backend object now if there is none, so that its Start can run during the wait.
  AnalyticsBackendSington::Sington();
  // At 4 s the delay is (10 - 4) + 1 = 7 s, so the call comes at about 11 s. It goes straight to
  // LogToAnalyticsBackend, so neither the time check nor the sink runs twice.
  const double delay = (kEarliestSend - now) + 1.0;
  engine::Log::Error(" delay " + std::to_string(delay) + "s action bacause too early whill cause crash" + Seconds());
  // On real time and tied to no object: a frozen game or a scene change never loses it.
  engine::Tween::DelayedCall(
      static_cast<float>(delay),
      [name, parameterName, parameterValue] { LogToAnalyticsBackend(name, parameterName, parameterValue); }, true);
}

void AnalyticsEvent::LogToAnalyticsBackend(const std::string& eventName, const std::string& parameterName,
                                           long parameterValue) {
  // Asking for the object also creates it when absent. Without a service the event is dropped, not
  // queued.
  engine::Analytics* service = AnalyticsBackendSington::Sington() ? engine::Analytics::Current() : nullptr;
  if (!service) {
    engine::Log::Error("The analytics backend object is missing, event dropped: " + eventName);
    return;
  }
  if (parameterName.empty())
    service->LogEvent(eventName);
  else
    service->LogEvent(eventName, parameterName, parameterValue);
}

void AnalyticsEvent::LogEventName(const std::string& eventCategory) { LogEventHit(eventCategory, "", 0); }

void AnalyticsEvent::LogEventName(std::initializer_list<std::string> words) { LogEventHit(InfoBuilder(words), "", 0); }

void AnalyticsEvent::CheckLogEvent(bool send, const std::function<void()>& analyticsEvent) {
  if (send && analyticsEvent) analyticsEvent();
}

void AnalyticsEvent::CheckLogEvent(const AnalyticsEvent* item, const std::function<void()>& analyticsEvent) {
  if (item && item->sendAnalyticsEvnet && analyticsEvent) analyticsEvent();
}

void AnalyticsEvent::LogAnalyticsEvent(const std::string& eventCategory) {
  if (sendAnalyticsEvnet) LogEventName(eventCategory);
}

void AnalyticsEvent::LogSampleAnalytics() {
  for (const auto& entry : engine::AnalyticsNames::All())
    engine::Log::Error(std::string(entry.qualifiedName) + "\xEF\xBC\x9A" + entry.value);
}

// A missing key reads as 0, so the first call stores and returns 1.
int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
  const int value = engine::Preferences::GetInt(countPrefsKey, 0) + 1;
  engine::Preferences::SetInt(countPrefsKey, value);
  return value;
}

// The third "exit page display times {0}" goes out as "exit_page_display_times_3", and a first
// "Gold" as "Gold_1". Rewording a template changes its key and so starts a new count.
void AnalyticsEvent::LogEventCount(const std::string& eventName) {
  if (eventName.empty()) return;
  const std::string count = std::to_string(AddAndGetCountValue(eventName));
  if (eventName.find("{0}") == std::string::npos)
    LogEventName(eventName + " " + count);
  else
    LogEventName(engine::Strings::FormatLiteral(eventName, count));
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
  // Tested here because the joined key always holds "_" and would pass the other overload's empty
  // check.
  if (itemKey.empty()) return;
  LogEventCount(itemKey + "_" + eventType);
}
