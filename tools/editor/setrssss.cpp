/*
 * Works out the screen's diagonal in inches and sets a fixed resolution chosen by that and the
 * width.
 */
#include "tools/editor/setrssss.h"

#include <cmath>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Screen.h"

bool setrssss::Choose(int width, int height, float dpi, int& outWidth, int& outHeight) {
  // Written as a negation so that NaN is refused along with zero and negative values.
  if (!(dpi > 0)) return false;
  // 1920 by 1080 at 400 dpi is about 2203 / 400 = 5.5 inches, which gives 1280 by 768.
  const double inches = std::sqrt(double(width) * width + double(height) * height) / dpi;
  if (inches > 5) {
    outWidth = width >= 1280 ? 1280 : 800;
    outHeight = width >= 1280 ? 768 : 480;
  } else {
    outWidth = width < 800 ? 480 : 800;
    outHeight = width < 800 ? 320 : 480;
  }
  return true;
}

void setrssss::Start() {
  int w = 0, h = 0;
  if (Choose(engine::Screen::width(), engine::Screen::height(), engine::Runtime::Current().GetDevice().Dpi(), w, h))
    engine::Screen::SetResolution(w, h, true);
}
