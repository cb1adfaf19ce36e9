#pragma once
// The analytics facade: event names built from words, and counted events whose count lives in the preference store
// under the template text itself ("{0}" included), so counts survive restarts. The base of panels that report
// events carries their keyword and switch.
//
// Events go to `sink` once an analytics backend fills it; without one they are only counted.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/object/Component.h"

class AnalyticsEvent : public engine::Behaviour {
  ENGINE_TYPE(AnalyticsEvent, engine::Behaviour)
 public:
  static void Reflect(engine::TypeInfo& t);

  std::string analyticsKeyWord;
  bool sendAnalyticsEvnet = true;

  static inline std::function<void(const std::string& eventName)> sink;

  // The words joined by single spaces (empty ones skipped), trimmed, spaces made "_", and "Event_" in front of a
  // name that does not start with an ASCII letter.
  static std::string EventName(std::initializer_list<std::string> words);
  static void LogEventHit(std::initializer_list<std::string> words);
  static void LogEventHit(const std::string& eventName, const std::string& paramName, int value);
  static void LogEventName(const std::string& eventCategory);
  static void CheckLogEvent(bool sendAnalyticsEvnet, const std::function<void()>& analyticsEvent);
  static void LogItemShowEvent(const std::string& itemType) { LogEventHit({itemType, "Show"}); }
  static void LogItemClickEvent(const std::string& itemType) { LogEventHit({itemType, "Clicked"}); }
  static void LogItemClickEvent(const std::string& itemType, const std::string& keyword, const std::string& buttonType) {
    LogEventHit({itemType, keyword, buttonType, "Clicked"});
  }
  static void LogItemSuccessEvent(const std::string& itemType) { LogEventHit({itemType, "Success"}); }

  // Adds 1 to the counter of the template and sends the template with the count in place of "{0}" (or after a
  // blank when it has none). An empty template does nothing.
  static void LogEventCount(const std::string& eventName);
  // The template itemKey + "_" + eventType; nothing with an empty item key.
  static void LogEventCount(const std::string& itemKey, const std::string& eventType);
  static int AddAndGetCountValue(const std::string& countPrefsKey);
};
