/*
 * Converts between clock moments and calendar fields: FromTimePoint goes to local time through
 * localtime_r, ParseUtcMoment goes from strict UTC text to a time point without touching the time
 * zone. Both work on whole seconds, with milliseconds split off beforehand or absent.
 */
#include "engine/device/LocalDateTime.h"

#include <cstdio>
#include <ctime>

namespace engine {

LocalDateTime LocalDateTime::FromTimePoint(std::chrono::system_clock::time_point moment) {
  using namespace std::chrono;
  const auto sinceEpoch = moment.time_since_epoch();
  // The cast truncates towards zero, so one millisecond before 1970 gives 0 seconds and -1 ms,
  // corrected below to -1 second and 999 ms.
  auto seconds = duration_cast<std::chrono::seconds>(sinceEpoch);
  auto millis = duration_cast<milliseconds>(sinceEpoch - seconds).count();
  if (millis < 0) {  // before 1970: keep the milliseconds within 0..999
    millis += 1000;
    seconds -= std::chrono::seconds(1);
  }
  const std::time_t t = static_cast<std::time_t>(seconds.count());
  std::tm local{};
  localtime_r(&t, &local);
  LocalDateTime out;
  // tm counts years from 1900 and months and days of the year from 0; its weekday already starts
  // at Sunday as 0.
  out.year = local.tm_year + 1900;
  out.month = local.tm_mon + 1;
  out.day = local.tm_mday;
  out.hour = local.tm_hour;
  out.minute = local.tm_min;
  out.second = local.tm_sec;
  out.millisecond = static_cast<int>(millis);
  out.dayOfYear = local.tm_yday + 1;
  out.dayOfWeek = local.tm_wday;
  return out;
}

std::optional<std::chrono::system_clock::time_point> ParseUtcMoment(std::string_view text) {
  using namespace std::chrono;
  static constexpr std::string_view shape = "dddd-dd-ddTdd:dd:ddZ";
  if (text.size() != shape.size()) return std::nullopt;
  // Every position is checked first, so number() below can subtract '0' without tests of its own.
  for (size_t i = 0; i < shape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == 'd' ? !digit : text[i] != shape[i]) return std::nullopt;
  }
  auto number = [&](size_t at, size_t count) {
    int v = 0;
    for (size_t i = at; i < at + count; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  const year_month_day date{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                            day{static_cast<unsigned>(number(8, 2))}};
  const int h = number(11, 2), m = number(14, 2), s = number(17, 2);
  // A leap second written as 60 is refused too.
  if (!date.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
  return sys_days{date} + hours{h} + minutes{m} + seconds{s};
}

std::string LocalDateTime::LongTimeString() const {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
  return text;
}

}  // namespace engine
