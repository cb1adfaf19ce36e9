#pragma once
// A moment on the player's local calendar and clock, as the game shows and keys things by it (screenshot file
// names, the daily bonus's day of the year, log stamps).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct LocalDateTime {
  int year = 1970, month = 1, day = 1;   // month 1..12, day 1..31
  int hour = 0, minute = 0, second = 0;  // hour 0..23
  int millisecond = 0;
  int dayOfYear = 1;  // 1..366
  int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday

  // The moment in the machine's time zone.
  static LocalDateTime FromTimePoint(std::chrono::system_clock::time_point moment);
  // "HH:mm:ss", the invariant long time form.
  std::string LongTimeString() const;
};

// Reads a UTC moment written "YYYY-MM-DDTHH:MM:SSZ" (the form runs are started at); nothing for any other text or
// for a date that does not exist (2026-02-30, hour 24).
std::optional<std::chrono::system_clock::time_point> ParseUtcMoment(std::string_view text);

}  // namespace engine
