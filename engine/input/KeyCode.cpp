/*
 * Translates between key codes and text names through one table whose index is the enum value.
 * Both directions depend on the table keeping the order of KeyCode, so a key added to the enum
 * needs its name at the same place here.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

// Indexed by KeyCode.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "none",      "a",          "b",        "c",         "d",     "e",       "f",         "g",          "h",
    "i",         "j",          "k",        "l",         "m",     "n",       "o",         "p",          "q",
    "r",         "s",          "t",        "u",         "v",     "w",       "x",         "y",          "z",
    "0",         "1",          "2",        "3",         "4",     "5",       "6",         "7",          "8",
    "9",         "up",         "down",     "left",      "right", "space",   "return",    "escape",     "backspace",
    "tab",       "delete",     "insert",   "home",      "end",   "page up", "page down", "left shift", "right shift",
    "left ctrl", "right ctrl", "left alt", "right alt", "f1",    "f2",      "f3",        "f4",         "f5",
    "f6",        "f7",         "f8",       "f9",        "f10",   "f11",     "f12",       "-",          "=",
    ",",         ".",          "/",        ";",         "'",     "[",       "]",         "\\",         "`",
};

}  // namespace

std::optional<KeyCode> KeyFromName(std::string_view name) {
  // An alias for reading only: KeyName gives "return" back for this key.
  if (name == "enter") return KeyCode::Return;
  // Starts at 1, so "none" finds no key. The match is exact: "a" is found, "A" is not.
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::string KeyName(KeyCode key) {
  // A negative key becomes a huge index, so the single bound check turns it, like Count, into an
  // empty string.
  auto i = static_cast<size_t>(key);
  return i < kNames.size() ? std::string(kNames[i]) : std::string();
}

}  // namespace engine
