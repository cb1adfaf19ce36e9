#pragma once
// Recorded input for `worksite --input FILE`: JSON lines, one event each, times in seconds of unscaled game time:
//   {"t":1.5,"key":"up","down":true}            a key goes down (or up with false)
//   {"t":2,"pointer":[400,300],"phase":"down"}  the mouse (phase down, move or up; "button" 0..2, default 0);
//                                               with "id": n it is finger n of the touch screen instead
//   {"t":3,"tilt":[0.2,0,-1]}                   the accelerometer reading
//   {"t":4,"back":true}                         the back key is pressed and released
//   {"t":9,"quit":true}                         the game quits
// Blank lines are skipped. Times never go backwards.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
  enum class Kind { Key, Pointer, Tilt, Back, Quit };
  enum class Phase { Down, Move, Up };
  double time = 0;
  Kind kind = Kind::Key;
  KeyCode key = KeyCode::None;
  bool down = false;
  Vector2 position;
  Phase phase = Phase::Move;
  int button = 0;
  int finger = -1;  // -1: the mouse
  Vector3 tilt;
  int line = 0;
};

class InputScript {
 public:
  // The events of the file, or nothing with `error` = "<file>:<line>: <what is wrong>".
  static std::optional<std::vector<InputEvent>> Load(const std::filesystem::path& path, std::string& error);
  static std::optional<std::vector<InputEvent>> Parse(std::string_view text, std::string_view file, std::string& error);
};

}  // namespace engine
