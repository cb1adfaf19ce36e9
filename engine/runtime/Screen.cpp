/*
 * Reads and writes the one ScreenState of the current runtime, so a size set here shows up in the
 * next query.
 */
#include "engine/runtime/Screen.h"

#include "engine/runtime/Runtime.h"

namespace engine {

ScreenState& Screen::State() { return Runtime::Current().ScreenInfo(); }
int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
bool Screen::fullScreen() { return State().fullScreen; }
void Screen::SetResolution(int w, int h, bool fs) {
  // A refused size leaves the full-screen flag unchanged too.
  if (w <= 0 || h <= 0) return;
  auto& s = State();
  s.width = w;
  s.height = h;
  s.fullScreen = fs;
}

}  // namespace engine
