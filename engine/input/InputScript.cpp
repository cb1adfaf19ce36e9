/*
 * Turns JSON lines into a list of input events, stopping at the first bad line. Load reads the
 * whole file and hands it to Parse, which splits lines, parses each as JSON and lets ReadEvent
 * check and fill the event. ReadEvent reports only what is wrong; Parse adds the file and line in
 * front. No partial list is returned, so a caller gets either all the events or an error.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/object/JsonNumbers.h"

namespace engine {

namespace {

// Accepts an array of exactly `count` numbers. On failure `out` may be partly written, so callers
// must not use it.
bool ReadFloats(const nlohmann::json& j, float* out, size_t count) {
  if (!j.is_array() || j.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!json::ToFloat(j[i], out[i])) return false;
  }
  return true;
}

// Fills `e` from one parsed line; returns the problem, or empty.
std::string ReadEvent(const nlohmann::json& j, InputEvent& e) {
  if (!j.is_object()) return "expected a JSON object";
  // This check has to come first, because indexing a const JSON object with a missing key is
  // undefined.
  if (!j.contains("t")) return "missing \"t\"";
  const auto& t = j["t"];
  if (!t.is_number() || !std::isfinite(t.get<double>()) || t.get<double>() < 0)
    return "\"t\" must be a number of seconds, 0 or more";
  e.time = t.get<double>();

  // Counting the kinds rejects both a line with none and an ambiguous one such as
  // {"t":1,"key":"a","back":true}.
  int kinds = 0;
  for (const char* k : {"key", "pointer", "tilt", "back", "quit"}) kinds += j.contains(k) ? 1 : 0;
  if (kinds != 1) return "expected exactly one of \"key\", \"pointer\", \"tilt\", \"back\", \"quit\"";

  // Rejecting unknown members makes a misspelling such as "buton" an error instead of a silent
  // fall back to the default button.
  auto allowOnly = [&](std::initializer_list<const char*> names) -> std::string {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* n : names) known |= it.key() == n;
      if (!known) return "unknown member \"" + it.key() + "\"";
    }
    return {};
  };

  if (j.contains("key")) {
    e.kind = InputEvent::Kind::Key;
    if (auto bad = allowOnly({"t", "key", "down"}); !bad.empty()) return bad;
    if (!j["key"].is_string()) return "\"key\" must be a key name";
    auto key = KeyFromName(j["key"].get<std::string>());
    if (!key) return "unknown key \"" + j["key"].get<std::string>() + "\"";
    e.key = *key;
    if (!j.contains("down") || !j["down"].is_boolean()) return "a key event needs \"down\": true or false";
    e.down = j["down"].get<bool>();
  } else if (j.contains("pointer")) {
    e.kind = InputEvent::Kind::Pointer;
    if (auto bad = allowOnly({"t", "pointer", "phase", "button", "id"}); !bad.empty()) return bad;
    float p[2];
    if (!ReadFloats(j["pointer"], p, 2)) return "\"pointer\" must be [x, y] in pixels";
    e.position = Vector2(p[0], p[1]);
    // A missing or non-string phase becomes an empty string, which matches no phase and ends in
    // the error below.
    std::string phase = j.contains("phase") && j["phase"].is_string() ? j["phase"].get<std::string>() : "";
    if (phase == "down")
      e.phase = InputEvent::Phase::Down;
    else if (phase == "move")
      e.phase = InputEvent::Phase::Move;
    else if (phase == "up")
      e.phase = InputEvent::Phase::Up;
    else
      return "\"phase\" must be \"down\", \"move\" or \"up\"";
    if (j.contains("button")) {
      // The integer test refuses 1.0, which JSON parsing keeps as a floating-point number. Without
      // "button" the event keeps button 0.
      if (!j["button"].is_number_integer() || !json::ToInt(j["button"], e.button, 0, 2))
        return "\"button\" must be 0, 1 or 2";
    }
    // Without "id" the finger stays at -1, which marks the event as the mouse's.
    if (j.contains("id")) {
      if (!j["id"].is_number_integer() || !json::ToInt(j["id"], e.finger, 0))
        return "\"id\" must be a finger number, 0 or more";
    }
  } else if (j.contains("tilt")) {
    e.kind = InputEvent::Kind::Tilt;
    if (auto bad = allowOnly({"t", "tilt"}); !bad.empty()) return bad;
    float a[3];
    if (!ReadFloats(j["tilt"], a, 3)) return "\"tilt\" must be [x, y, z]";
    e.tilt = Vector3(a[0], a[1], a[2]);
  } else if (j.contains("back")) {
    e.kind = InputEvent::Kind::Back;
    if (auto bad = allowOnly({"t", "back"}); !bad.empty()) return bad;
    // Comparing with true also turns down false and 1, which have no meaning here.
    if (j["back"] != true) return "\"back\" must be true";
  } else {
    // Exactly one kind was counted above, so what is left must be "quit".
    e.kind = InputEvent::Kind::Quit;
    if (auto bad = allowOnly({"t", "quit"}); !bad.empty()) return bad;
    if (j["quit"] != true) return "\"quit\" must be true";
  }
  return {};
}

}  // namespace

std::optional<std::vector<InputEvent>> InputScript::Parse(std::string_view text, std::string_view file,
                                                          std::string& error) {
  std::vector<InputEvent> events;
  int lineNumber = 0;
  size_t start = 0;
  // The last line needs no newline: after it `start` is set one past the size, which ends the
  // loop. Empty text makes one pass over a blank line and gives an empty list, not an error.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Blank lines are counted too, so error messages match what an editor shows.
    ++lineNumber;
    start = end == std::string_view::npos ? text.size() + 1 : end + 1;
    // Drops the carriage return of files with Windows line endings.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;

    auto fail = [&](const std::string& what) {
      error = std::string(file) + ":" + std::to_string(lineNumber) + ": " + what;
      return std::nullopt;
    };
    nlohmann::json j = nlohmann::json::parse(line.begin(), line.end(), nullptr, false);
    if (j.is_discarded()) return fail("not valid JSON");
    InputEvent e;
    e.line = lineNumber;
    if (std::string bad = ReadEvent(j, e); !bad.empty()) return fail(bad);
    // Equal times are allowed and keep their file order. Going back is not, because the replayer
    // stops at the first event that is not yet due and would hold up an earlier one behind it.
    if (!events.empty() && e.time < events.back().time)
      return fail("time " + j["t"].dump() + " is before the previous event's");
    events.push_back(e);
  }
  return events;
}

std::optional<std::vector<InputEvent>> InputScript::Load(const std::filesystem::path& path, std::string& error) {
  // Binary mode leaves line endings as they are; Parse deals with them.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path.string() + ": cannot read the input script";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path.string(), error);
}

}  // namespace engine
