/*
 * Turns the program's arguments into one AppOptions value, reading them left to right and stopping
 * at the first that is unknown, lacks its value or has a bad one. Number helpers accept a string
 * only when std::from_chars consumes it whole, so trailing text is an error. Failure comes back as
 * an empty optional with a message in the caller's string; printing it, and acting on help or
 * version, is the caller's job.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cmath>

#include "engine/device/LocalDateTime.h"

namespace worksite {

namespace {
// The end-pointer test rejects leftovers: "12" gives 12, while "12x" stops at the x and fails.
// from_chars skips neither a leading space nor a plus sign, so those fail too.
bool ParseLong(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
// For an unsigned target from_chars takes no minus sign, so "-1" is refused instead of wrapping to
// a huge number.
bool ParseULong(const std::string& s, unsigned long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
bool ParseFloat(const std::string& s, float& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
}  // namespace

const char* AppUsage() {
  return "usage: worksite [--headless] [--frames N] [--fixed-dt SECONDS] [--scene NAME|INDEX]\n"
         "                [--data-dir DIR] [--assets DIR] [--input FILE] [--seed N]\n"
         "                [--clock YYYY-MM-DDTHH:MM:SSZ]\n"
         "                [--screenshot FRAME:FILE.png]... [--log-file FILE]\n"
         "                [--log-level info|warning|error] [--version] [--help]\n";
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the next pass starts after the value. The next argument is
    // taken whatever it looks like: in "--scene --headless" the scene is named "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--version") {
      o.showVersion = true;
    } else if (a == "--help" || a == "-h") {
      o.showHelp = true;
    } else if (a == "--frames") {
      long long n;
      if (!value(v)) return std::nullopt;
      if (!ParseLong(v, n) || n < 0)
        return error = "--frames takes a whole number of frames, not \"" + v + "\"", std::nullopt;
      o.frames = n;
    } else if (a == "--fixed-dt") {
      float dt;
      if (!value(v)) return std::nullopt;
      // from_chars also reads "nan" and "inf". Writing the test as !(dt > 0) turns NaN away, since
      // every ordered comparison with NaN is false.
      if (!ParseFloat(v, dt) || !(dt > 0) || !std::isfinite(dt) || dt > 1.0f)
        return error = "--fixed-dt takes seconds between 0 and 1, not \"" + v + "\"", std::nullopt;
      o.fixedDt = dt;
      o.fixedDtGiven = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return std::nullopt;
      if (o.scene.empty()) return error = "--scene needs a scene name or build index", std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (a == "--assets") {
      if (!value(v)) return std::nullopt;
      o.assetsDir = v;
    } else if (a == "--input") {
      if (!value(v)) return std::nullopt;
      o.inputFile = v;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseULong(v, o.seed)) return error = "--seed takes a whole number, not \"" + v + "\"", std::nullopt;
    } else if (a == "--clock") {
      if (!value(v)) return std::nullopt;
      o.clock = engine::ParseUtcMoment(v);
      if (!o.clock) return error = "--clock takes a UTC time YYYY-MM-DDTHH:MM:SSZ, not \"" + v + "\"", std::nullopt;
    } else if (a == "--log-file") {
      if (!value(v)) return std::nullopt;
      o.logFile = v;
    } else if (a == "--log-level") {
      if (!value(o.logLevel)) return std::nullopt;
      if (o.logLevel != "info" && o.logLevel != "warning" && o.logLevel != "error")
        return error = "--log-level takes info, warning or error, not \"" + o.logLevel + "\"", std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(v)) return std::nullopt;
      // The first colon splits, so "120:a:b.png" means frame 120 and file "a:b.png". A missing
      // colon, an empty or negative frame and an empty file name are all refused.
      size_t colon = v.find(':');
      long long frame;
      if (colon == std::string::npos || !ParseLong(v.substr(0, colon), frame) || frame < 0 || colon + 1 >= v.size())
        return error = "--screenshot takes FRAME:FILE.png, not \"" + v + "\"", std::nullopt;
      // Repeats add up here, while for other options that take a value the last one given wins.
      o.screenshots.emplace_back(frame, v.substr(colon + 1));
    } else {
      error = "unknown option \"" + a + "\"";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace worksite
