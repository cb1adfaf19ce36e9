/*
 * Writes the promotion log lines, each with the time since startup appended and the context
 * object's name passed along. Log is silent unless showDebugLog is on; PrintMessage and LogError
 * write regardless.
 */
#include "promotion/library/PromotDebug.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/runtime/Time.h"

namespace Vorbel {
namespace {
// A null context gives an empty name, so callers may leave the object out.
std::string ContextOf(const engine::Object* context) { return context ? context->name() : std::string(); }

// Seven significant digits at most, as a single-precision number's default text ("0.01666667", "12.5", "3").
std::string SevenDigits(float value) {
  // Seven digits with sign, point and exponent, as in "-1.234567E-38", take 13 characters, well
  // within the buffer.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
  return buffer;
}
}  // namespace

std::string PromotDebug::AppendTime(std::string_view message) {
  return std::string(message) + " -> Time:" + SevenDigits(engine::Time::realtimeSinceStartup());
}

void PromotDebug::Log(std::string_view message, const engine::Object* context) {
  if (!showDebugLog()) return;
  engine::Log::Info(AppendTime(message), ContextOf(context));
}

void PromotDebug::PrintMessage(std::string_view message, const engine::Object* context) {
  engine::Log::Info(AppendTime(message), ContextOf(context));
}

void PromotDebug::LogError(std::string_view message, const engine::Object* context) {
  engine::Log::Error(AppendTime(message), ContextOf(context));
}

}  // namespace Vorbel
