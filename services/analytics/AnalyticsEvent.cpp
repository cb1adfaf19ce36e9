#include "services/analytics/AnalyticsEvent.h"

#include "engine/runtime/Preferences.h"

void AnalyticsEvent::Reflect(engine::TypeInfo& t) {
  t.Field("analyticsKeyWord", &AnalyticsEvent::analyticsKeyWord);
  t.Field("sendAnalyticsEvnet", &AnalyticsEvent::sendAnalyticsEvnet);
}

std::string AnalyticsEvent::EventName(std::initializer_list<std::string> words) {
  std::string joined;
  for (const std::string& w : words) {
    if (w.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += w;
  }
  const auto first = joined.find_first_not_of(" \t\r\n");
  const auto last = joined.find_last_not_of(" \t\r\n");
  std::string name = first == std::string::npos ? "" : joined.substr(first, last - first + 1);
  for (char& c : name)
    if (c == ' ') c = '_';
  const bool letter = !name.empty() && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'));
  return letter ? name : "Event_" + name;
}

void AnalyticsEvent::LogEventHit(std::initializer_list<std::string> words) {
  const std::string name = EventName(words);
  if (sink) sink(name);
}

void AnalyticsEvent::LogEventHit(const std::string& eventName, const std::string& paramName, int value) {
  LogEventHit({eventName, paramName, std::to_string(value)});
}

void AnalyticsEvent::LogEventName(const std::string& eventCategory) { LogEventHit({eventCategory}); }

void AnalyticsEvent::CheckLogEvent(bool send, const std::function<void()>& analyticsEvent) {
  if (send && analyticsEvent) analyticsEvent();
}

int AnalyticsEvent::AddAndGetCountValue(const std::string& countPrefsKey) {
  const int value = engine::Preferences::GetInt(countPrefsKey, 0) + 1;
  engine::Preferences::SetInt(countPrefsKey, value);
  return value;
}

void AnalyticsEvent::LogEventCount(const std::string& eventName) {
  if (eventName.empty()) return;
  const std::string count = std::to_string(AddAndGetCountValue(eventName));
  std::string name = eventName;
  if (name.find("{0}") == std::string::npos) {
    name += " " + count;
  } else {
    for (size_t at = name.find("{0}"); at != std::string::npos; at = name.find("{0}", at + count.size()))
      name.replace(at, 3, count);
  }
  LogEventName(name);
}

void AnalyticsEvent::LogEventCount(const std::string& itemKey, const std::string& eventType) {
  if (itemKey.empty()) return;
  LogEventCount(itemKey + "_" + eventType);
}
